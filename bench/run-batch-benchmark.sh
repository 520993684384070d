#!/usr/bin/env bash
# The batch program's figures, measured side by side in one run:
#   - kernel: principal values, von Mises and Tresca of tensors in memory, in
#     tensors per processor second on one core (bench/batch_kernel.cpp),
#     against numpy's batched symmetric eigenvalue routine on the same
#     tensors (bench/batch_numpy_kernel.py): goals 10 million a second and
#     5 times numpy;
#   - end to end on a table of a million rows, with a yield strength:
#     tensor3d-lote (both cores) against the vectorized pandas and numpy
#     pipeline a user would write otherwise, which writes the same columns
#     with the same digits into the same kind of file (bench/batch_pandas.py;
#     goal: at least 20 times faster), and against the byte floor, a program
#     that only reads the table and writes as many bytes as the results hold
#     (bench/io_floor.c; goal: within 6 times);
#   - with --page, the page's "Lote" part in headless Chromium on the same
#     table (bench/page-batch-benchmark.js) against tensor3d-lote on one
#     thread: rows a second (goal: at least half the native rate);
#   - peak memory (maximum resident set size) of tensor3d-lote on a table of
#     ten million rows generated on the fly and piped in (goal: under 64 MB).
# Generated files live in a temporary folder, removed at the end.
#
# Usage: bench/run-batch-benchmark.sh [--small] [--page]
#   --small  a few seconds on small tables, only to check that it all works
#            (the test command runs it so)
#   --page   also the page's "Lote" part (builds the page, needs Chromium)
#   TENSOR3D_BENCH_BUILD_DIR  build directory of the release preset
#                             (default: build/release)
set -euo pipefail
export LC_ALL=C

repository="$(cd "$(dirname "$0")/.." && pwd)"
build="${TENSOR3D_BENCH_BUILD_DIR:-$repository/build/release}"
rows=1000000 kernelTensors=1000000 memoryRows=10000000 runs=3 page=false
for option in "$@"; do
  case "$option" in
    --small) rows=20000 kernelTensors=100000 memoryRows=200000 runs=1 ;;
    --page) page=true ;;
    *) echo "usage: $0 [--small] [--page]" >&2; exit 2 ;;
  esac
done
# numpy and pandas come from Debian's packages, which serve Debian's python3.
python=/usr/bin/python3
for tool in "$python" /usr/bin/time; do
  [[ -x "$tool" ]] || { echo "missing $tool" >&2; exit 1; }
done
"$python" -c 'import numpy, pandas' || { echo "missing python3-numpy or python3-pandas" >&2; exit 1; }

cmake --preset release -S "$repository" -B "$build" >/dev/null
cmake --build "$build" --target tensor3d-lote -j2 >/dev/null
program="$build/tools/tensor3d-lote"

work="$(mktemp -d "${TMPDIR:-/tmp}/tensor3d-lote-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT
flags=(-O3 -std=c++20 -ffp-contract=off -fno-fast-math -I"$repository")
[[ "$(uname -m)" == x86_64 ]] && flags+=(-msse2 -mfpmath=sse)
c++ "${flags[@]}" -o "$work/kernel" "$repository/bench/batch_kernel.cpp" "$repository"/numerics/*.cpp
cc -O2 -o "$work/io_floor" "$repository/bench/io_floor.c"

# The same seeded tensors for both kernels, and the table of the same kind.
"$python" - "$work" "$kernelTensors" "$rows" <<'PYTHON'
import sys
import numpy as np
work, tensors, rows = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = np.random.default_rng(20261213)
rng.uniform(-300, 300, (tensors, 6)).tofile(f"{work}/tensors.f64")
c = rng.uniform(-300, 300, (rows, 6))
with open(f"{work}/table.csv", "w") as table:
    table.write("id,sxx,syy,szz,sxy,syz,sxz\n")
    for i, row in enumerate(c):
        table.write(f"{i}," + ",".join(repr(float(x)) for x in row) + "\n")
PYTHON

echo "== kernel: $kernelTensors tensors in memory, one core (processor time)"
ours=$("$work/kernel" "$work/tensors.f64" | cut -d' ' -f1)
numpy=$("$python" "$repository/bench/batch_numpy_kernel.py" "$work/tensors.f64")
awk -v a="$ours" -v b="$numpy" 'BEGIN {
  printf "tensor3d-lote kernel %12.0f tensors/s\n", a
  printf "numpy eigvalsh       %12.0f tensors/s\n", b
  printf "ratio                %12.1f (goal: at least 5; kernel goal: at least 10 000 000/s)\n", a / b }'

# The best wall time of `runs` runs of a command; its peak memory too.
best() {
  local name="$1" bestTime="" bestMemory=""
  shift
  for ((run = 0; run < runs; run++)); do
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/stderr" ||
      { echo "$name failed:" >&2; cat "$work/stderr" >&2; exit 1; }
    read -r seconds memory <"$work/time"
    if [[ -z "$bestTime" ]] || awk -v a="$seconds" -v b="$bestTime" 'BEGIN { exit !(a < b) }'; then
      bestTime=$seconds bestMemory=$memory
    fi
  done
  echo "$name $bestTime $bestMemory"
}

echo "== end to end: $rows rows ($(stat -c %s "$work/table.csv") bytes), best of $runs, wall time"
strength=250
"$program" --fluencia "$strength" "$work/table.csv" "$work/lote.csv" 2>/dev/null
resultBytes=$(stat -c %s "$work/lote.csv")
{
  best tensor3d-lote "$program" --fluencia "$strength" "$work/table.csv" "$work/lote.csv"
  best pandas "$python" "$repository/bench/batch_pandas.py" "$strength" "$work/table.csv" \
    "$work/pandas.csv"
  best byte_floor "$work/io_floor" "$work/table.csv" "$work/floor.csv" "$resultBytes"
} >"$work/times"
awk -v rows="$rows" '{ time[$1] = $2; memory[$1] = $3 }
  END {
    for (name in time) printf "%-14s %8.2f s %8d kB\n", name, time[name], memory[name]
    printf "pandas / tensor3d-lote     %6.1f (goal: at least 20)\n", time["pandas"] / time["tensor3d-lote"]
    # /usr/bin/time counts hundredths: a floor below one is too short to tell.
    if (time["byte_floor"] > 0) printf "tensor3d-lote / byte_floor %6.1f (goal: at most 6)\n", time["tensor3d-lote"] / time["byte_floor"]
    else print "tensor3d-lote / byte_floor: the floor is too short to time on so small a table"
  }' "$work/times"
# The two result tables hold the same columns and agree: same rows, values
# within rounding, the same governing criterion.
"$python" - "$work/lote.csv" "$work/pandas.csv" <<'PYTHON'
import sys
import numpy as np
import pandas as pd
ours, theirs = pd.read_csv(sys.argv[1], keep_default_na=False), pd.read_csv(sys.argv[2], keep_default_na=False)
if list(ours.columns) != list(theirs.columns) or len(ours) != len(theirs):
    sys.exit(f"the tables differ in shape: {list(ours.columns)} {list(theirs.columns)}")
numbers = [name for name in ours.columns if name not in ("id", "criterio", "error")]
a, b = ours[numbers].to_numpy(float), theirs[numbers].to_numpy(float)
scale = np.abs(b[:, :3]).max(axis=1, keepdims=True)
error = (np.abs(a - b) / np.maximum(scale, np.abs(b))).max()
if not error < 1e-12 or not (ours["criterio"] == theirs["criterio"]).all():
    sys.exit(f"the results differ from the pipeline's: {error}")
print(f"same columns; results agree with the pipeline's (largest relative difference {error:.2g})")
PYTHON

if $page; then
  echo "== the page's Lote part against tensor3d-lote on one thread, same table"
  best one_thread "$program" --hilos 1 --fluencia "$strength" "$work/table.csv" "$work/lote.csv" \
    >"$work/native"
  read -r _ nativeSeconds _ <"$work/native"
  pageRate=$(cd "$repository" && source scripts/page-prerequisites.sh >/dev/null &&
    ROWS="$rows" TABLE="$work/table.csv" STRENGTH="$strength" node bench/page-batch-benchmark.js |
    sed -n 's/^rows per second: //p')
  awk -v rows="$rows" -v s="$nativeSeconds" -v p="$pageRate" 'BEGIN {
    printf "tensor3d-lote, one thread %12.0f rows/s\n", rows / s
    printf "page, Lote part           %12.0f rows/s\n", p
    printf "page / one thread         %12.2f (goal: at least 0.5)\n", p / (rows / s) }'
fi

echo "== memory: $memoryRows rows generated on the fly, piped in"
"$repository/bench/run-batch-memory.sh" "$memoryRows" "$program"

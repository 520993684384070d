#!/usr/bin/env bash
# The batch program's figures, measured side by side in one run:
#   - kernel: principal values, von Mises and Tresca of tensors in memory, in
#     tensors per processor second on one core (bench/batch_kernel.cpp),
#     against numpy's batched symmetric eigenvalue routine on the same
#     tensors (bench/batch_numpy_kernel.py): goals 10 million a second and
#     5 times numpy;
#   - end to end on a table of a million rows: tensor3d-lote (both cores)
#     against the pandas and numpy pipeline a user would write otherwise
#     (bench/batch_pandas.py; goal 10 times faster) and against the
#     input-output floor, a program that reads and writes the same bytes with
#     the same conversions and no analysis (bench/batch_io_floor.cpp; goal
#     within 2 times);
#   - peak memory (maximum resident set size) of tensor3d-lote on a table of
#     ten million rows generated on the fly and piped in (goal: under 64 MB).
# Generated files live in a temporary folder, removed at the end.
#
# Usage: bench/run-batch-benchmark.sh [--small]
#   --small  a few seconds on small tables, only to check that it all works
#            (the test command runs it so)
#   TENSOR3D_BENCH_BUILD_DIR  build directory of the release preset
#                             (default: build/release)
set -euo pipefail
export LC_ALL=C

repository="$(cd "$(dirname "$0")/.." && pwd)"
build="${TENSOR3D_BENCH_BUILD_DIR:-$repository/build/release}"
rows=1000000 kernelTensors=1000000 memoryRows=10000000 runs=3
if [[ "${1:-}" == --small ]]; then
  rows=20000 kernelTensors=100000 memoryRows=200000 runs=1
fi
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
c++ "${flags[@]}" -o "$work/io_floor" "$repository/bench/batch_io_floor.cpp"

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
{
  best tensor3d-lote "$program" "$work/table.csv" "$work/lote.csv"
  best pandas "$python" "$repository/bench/batch_pandas.py" "$work/table.csv" "$work/pandas.csv"
  best io_floor "$work/io_floor" "$work/table.csv" "$work/floor.csv"
} >"$work/times"
awk -v rows="$rows" '{ time[$1] = $2; memory[$1] = $3 }
  END {
    for (name in time) printf "%-14s %8.2f s %12.0f rows/s %8d kB\n", name, time[name], rows / time[name], memory[name]
    printf "pandas / tensor3d-lote   %6.1f (goal: at least 10)\n", time["pandas"] / time["tensor3d-lote"]
    printf "tensor3d-lote / io_floor %6.2f (goal: at most 2)\n", time["tensor3d-lote"] / time["io_floor"]
  }' "$work/times"
# The two result tables agree: same rows, values within rounding.
"$python" - "$work/lote.csv" "$work/pandas.csv" <<'PYTHON'
import sys
import numpy as np
ours = np.genfromtxt(sys.argv[1], delimiter=",", skip_header=1, usecols=range(1, 7))
theirs = np.genfromtxt(sys.argv[2], delimiter=",", skip_header=1, usecols=range(1, 7))
scale = np.abs(theirs[:, :3]).max(axis=1, keepdims=True)
error = np.abs(ours - theirs).max() / scale.min()
if ours.shape != theirs.shape or not error < 1e-12:
    sys.exit(f"the results differ from the pipeline's: {ours.shape} {theirs.shape} {error}")
print(f"results agree with the pipeline's (largest difference {error:.2g} of the spectral radius)")
PYTHON

echo "== memory: $memoryRows rows generated on the fly, piped in"
head -1001 "$work/table.csv" | tail -1000 >"$work/rows"
# The generator's own end (yes stopped by head) is no failure.
{
  head -1 "$work/table.csv"
  yes "$(cat "$work/rows")" | head -n "$memoryRows" || true
} | /usr/bin/time -f "%e %M" -o "$work/time" "$program" >/dev/null 2>"$work/stderr"
read -r seconds memory <"$work/time"
grep -q "filas: $memoryRows\$" "$work/stderr" || { cat "$work/stderr" >&2; exit 1; }
awk -v s="$seconds" -v m="$memory" -v r="$memoryRows" \
  'BEGIN { printf "peak resident memory %d kB (goal: under 65 536 kB), %.0f rows/s\n", m, r / s }'

#!/usr/bin/env bash
# Times whole runs of the release build of tensor3d on the largest problem it
# takes (kind 3, 20 directions given in both frames, two passes) side by side
# with io_floor.c, a C program that only reads the same data file and writes
# the report's number of bytes through stdio. Prints the median times and
# their ratio (the target: at most 1.0), the instruction count of one run of
# each (callgrind, total Ir; the target for tensor3d: under 800 000) and the
# peak memory (maximum resident set size) of a run on that problem and of one
# whose data file holds a 100 MB record of blanks, which a run passes over in
# the same memory.
#
# Usage: bench/run-benchmark.sh
#   TENSOR3D_BENCH_BUILD_DIR  build directory of the release preset
#                             (default: build/release)
#   TENSOR3D_BENCH_RUNS       timed runs of each command (default: 1000)
set -euo pipefail
export LC_ALL=C

repository="$(cd "$(dirname "$0")/.." && pwd)"
build="${TENSOR3D_BENCH_BUILD_DIR:-$repository/build/release}"
runs="${TENSOR3D_BENCH_RUNS:-1000}"

# The measuring tools, from the system's packages when missing.
missing=()
command -v hyperfine >/dev/null || missing+=(hyperfine)
command -v valgrind >/dev/null || missing+=(valgrind)
[[ -x /usr/bin/time ]] || missing+=(time)
if ((${#missing[@]} > 0)); then
  if [[ "$(id -u)" != 0 ]]; then
    echo "missing ${missing[*]}; install them as root (apt-get install ${missing[*]})" >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

echo "== building tensor3d (release preset) in $build"
cmake --preset release -S "$repository" -B "$build" >/dev/null
cmake --build "$build" --target tensor3d -j2 >/dev/null
program="$build/tools/tensor3d"

work="$(mktemp -d "${TMPDIR:-/tmp}/tensor3d-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work"

# The largest problem: a full stress tensor, the most directions a problem
# holds, alternately in the general and the principal axes, and the elastic
# constants for the second pass.
{
  printf 'PRUEBA DE RENDIMIENTO\n\n\n\n\n3\nunidades\nkPa\ntensor\n'
  printf '120.5 -40.25 35.0\n-40.25 80.75 -22.5\n35.0 -22.5 -60.125\n20\n'
  for ((i = 1; i <= 20; i++)); do
    frame=G
    ((i % 2 == 0)) && frame=P
    printf '%s %d.5 %d.25 %d.0\n' "$frame" $((i % 7 - 3)) $((i % 5 - 2)) $((i % 3 + 1))
  done
  printf 'constantes\n2.1E8 0.28\n'
} >datos.txt
printf 'datos.txt\nresultados.txt\n' >answers

"$program" <answers >/dev/null 2>&1 || {
  echo "tensor3d failed on the benchmark problem (status $?)" >&2
  exit 1
}
reportSize=$(stat -c %s resultados.txt)
records=$(grep -c $'\r' resultados.txt)
echo "== data file $(stat -c %s datos.txt) bytes, report $reportSize bytes, $records records"

cc -O2 -o io_floor "$repository/bench/io_floor.c"

echo "== hyperfine: whole processes, start to exit, both through the same shell"
hyperfine --warmup 50 --runs "$runs" --export-csv times.csv \
  -n tensor3d "'$program' <answers >/dev/null 2>&1" \
  -n io_floor "./io_floor datos.txt floor.txt $reportSize"
awk -F, '
  NR > 1 { mean[$1] = $2; median[$1] = $4 }
  END {
    printf "%-9s median %7.1f us, mean %7.1f us\n", "tensor3d", median["tensor3d"] * 1e6,
      mean["tensor3d"] * 1e6
    printf "%-9s median %7.1f us, mean %7.1f us\n", "io_floor", median["io_floor"] * 1e6,
      mean["io_floor"] * 1e6
    printf "ratio of the medians tensor3d / io_floor: %.2f (target: at most 1.0)\n",
      median["tensor3d"] / median["io_floor"]
  }' times.csv

echo "== callgrind: instructions of one run (total Ir; target for tensor3d: under 800000)"
valgrind --tool=callgrind --dump-instr=no --callgrind-out-file=tensor3d.callgrind \
  "$program" <answers >/dev/null 2>valgrind-tensor3d.txt
valgrind --tool=callgrind --dump-instr=no --callgrind-out-file=io_floor.callgrind \
  ./io_floor datos.txt floor.txt "$reportSize" 2>valgrind-io_floor.txt
for name in tensor3d io_floor; do
  printf '%-9s %s Ir\n' "$name" "$(awk '/^(summary|totals):/ { print $2; exit }' $name.callgrind)"
done

echo "== peak memory (maximum resident set size)"
{
  printf 'titulo\n\n\n\n\n1\nu\nkPa\nt\n1 0 0\n0 2 0\n0 0 3\n1\n'
  head -c 100000000 /dev/zero | tr '\0' ' '
  printf '\nG 1 0 0\n'
} >blancos.txt
printf 'blancos.txt\nresultados.txt\n' >answers-blancos
# Peak memory of the command "$@" with standard input from the file $1.
peak() {
  local input="$1"
  shift
  /usr/bin/time -o peak.txt -f %M "$@" <"$input" >/dev/null 2>&1
  cat peak.txt
}
printf '%-38s %s kB\n' "tensor3d, the problem above" "$(peak answers "$program")"
printf '%-38s %s kB\n' "tensor3d, a 100 MB record of blanks" "$(peak answers-blancos "$program")"
printf '%-38s %s kB\n' "io_floor" "$(peak /dev/null ./io_floor datos.txt floor.txt "$reportSize")"

#!/usr/bin/env bash
# tensor3d-lote's peak memory (maximum resident set size, as /usr/bin/time -v
# reports it) on a table generated on the fly and piped in, for the options
# that make it hold the most: the defaults, every output column, many
# threads, and short rows whose results are many times longer than they are.
# Goal: under 64 MiB (65 536 kB) for every one, whatever the table's size.
# A figure, not a test: it fails only when a run fails or misses the goal.
#
# Usage: bench/run-batch-memory.sh [ROWS] [tensor3d-lote]
#   ROWS           rows of each table (default: 10 000 000)
#   tensor3d-lote  the program (default: build/release/tools/tensor3d-lote,
#                  built first)
set -euo pipefail
export LC_ALL=C

repository="$(cd "$(dirname "$0")/.." && pwd)"
rows="${1:-10000000}"
program="${2:-}"
[[ -x /usr/bin/time ]] || { echo "missing /usr/bin/time (time)" >&2; exit 1; }
if [[ -z "$program" ]]; then
  cmake --preset release -S "$repository" >/dev/null
  cmake --build "$repository/build/release" --target tensor3d-lote -j2 >/dev/null
  program="$repository/build/release/tools/tensor3d-lote"
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/tensor3d-lote-memory.XXXXXX")"
trap 'rm -rf "$work"' EXIT
# A thousand seeded rows of stresses in full precision, repeated.
awk 'BEGIN { srand(20261213); for (i = 0; i < 1000; i++) { printf "E%d", i
  for (k = 0; k < 6; k++) printf ",%.17g", (rand() - 0.5) * 600; printf "\n" } }' >"$work/rows"
echo "1,2,3,4,5,6" >"$work/short"

everything=(--conservar --direcciones --fluencia 250 --traccion 200 --compresion 300
  --cohesion 50 --friccion 30)
# name | header | rows file | options
sets=(
  "defaults|id,sxx,syy,szz,sxy,syz,sxz|rows|"
  "every column|id,sxx,syy,szz,sxy,syz,sxz|rows|${everything[*]}"
  "--hilos 16|id,sxx,syy,szz,sxy,syz,sxz|rows|--hilos 16"
  "--hilos 256|id,sxx,syy,szz,sxy,syz,sxz|rows|--hilos 256"
  "short rows, every column|sxx,syy,szz,sxy,syz,sxz|short|${everything[*]}"
)
failed=0
printf '%-28s %10s %12s\n' "options ($rows rows)" "seconds" "peak kB"
for set in "${sets[@]}"; do
  IFS='|' read -r name header rowsFile options <<<"$set"
  read -ra words <<<"$options"
  # The generator's own end (yes stopped by head) is no failure.
  { echo "$header"; yes "$(cat "$work/$rowsFile")" | head -n "$rows" || true; } |
    /usr/bin/time -v -o "$work/time" "$program" "${words[@]}" >/dev/null 2>"$work/stderr" ||
    { echo "$name: the run failed" >&2; cat "$work/stderr" >&2; exit 1; }
  grep -q "filas: $rows\$" "$work/stderr" || { cat "$work/stderr" >&2; exit 1; }
  memory="$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time")"
  seconds="$(awk -F': ' '/Elapsed \(wall clock\)/ { print $2 }' "$work/time")"
  printf '%-28s %10s %12s\n' "$name" "$seconds" "$memory"
  ((memory < 65536)) || failed=1
done
((failed == 0)) || { echo "peak memory over the goal of 65 536 kB" >&2; exit 1; }

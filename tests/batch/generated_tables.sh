#!/usr/bin/env bash
# tensor3d-lote on tables built here, too large to keep in the repository:
# a row longer than the longest row among ordinary ones (its tail is no row
# of its own), stray and unclosed quotes in a table of many blocks (every
# row keeps its number), and a read error in the middle of a table, injected
# by strace (said, and the run fails). Each run's status, console and rows
# are checked.
#
# Usage: generated_tables.sh <tensor3d-lote>
set -uo pipefail
export LC_ALL=C
program="$(cd "$(dirname "$1")" && pwd)/${1##*/}"
strace="$(command -v strace)" || {
  echo "strace is missing: scripts/install-deps.sh --native installs it" >&2
  exit 1
}
work="$(mktemp -d "${TMPDIR:-/tmp}/tensor3d-lote-generated.XXXXXX")"
trap 'rm -rf "$work"' EXIT
work="$(cd "$work" && pwd -P)"
cd "$work" || exit 1

failed=0
fail() {
  echo "$*" >&2
  failed=1
}
# expect <what> <status wanted> <status got> <stderr wanted> <stderr file>
expect() {
  [[ "$2" == "$3" ]] || fail "$1: exit status $3, not $2"
  [[ "$4" == "$(cat "$5")" ]] || fail "$1: the console says"$'\n'"$(cat "$5")"$'\n'"not"$'\n'"$4"
}

header='id,nota,sxx,syy,szz,sxy,syz,sxz'
longest=$((16 * 1024 * 1024))
# A note longer than the longest row, followed by what would read as a row of
# its own if the row were cut: bare, and between quotes.
for quote in '' '"'; do
  {
    echo "$header"
    echo 'A,x,1,2,3,0,0,0'
    printf 'B,%s' "$quote"
    head -c "$longest" /dev/zero | tr '\0' 'y'
    printf '%sFAKE,9,9,9,9,9,9,9\n' "$quote"
    echo 'C,z,4,5,6,0,0,0'
  } >largo.csv
  for threads in 1 2; do
    "$program" --hilos "$threads" largo.csv resultados.csv 2>consola
    expect "long row (quote '$quote', $threads threads)" 1 $? \
      "tensor3d-lote: fila 2: la fila pasa de $longest bytes
tensor3d-lote: filas: 3
tensor3d-lote: filas con errores: 1" consola
    [[ "$(cat resultados.csv)" == "id,s1,s2,s3,tau_max,von_mises,tresca,error
A,3,2,1,1,1.7320508075688772,2,
,,,,,,,la fila pasa de $longest bytes
C,6,5,4,1,1.7320508075688772,2," ]] || fail "long row (quote '$quote', $threads threads): results differ"
  done
done

# 300 000 rows: a stray quote in an identifier at row 5, a quote that never
# closes at row 10, a row in error at row 250 000.
rows=300000
awk -v rows="$rows" 'BEGIN {
  print "id,sxx,syy,szz,sxy,syz,sxz"
  for (i = 1; i <= rows; i++) {
    id = i == 5 ? "perno 3/4\"" : i == 10 ? "\"abierta" : i
    print id "," (i == 250000 ? "x" : i) ",2,3,0,0,0"
  }
}' >pernos.csv
for threads in 1 2; do
  "$program" --hilos "$threads" pernos.csv resultados.csv 2>consola
  expect "stray quotes ($threads threads)" 1 $? \
    "tensor3d-lote: fila 10: comillas sin cerrar
tensor3d-lote: fila 250000: sxx: no es un numero
tensor3d-lote: filas: $rows
tensor3d-lote: filas con errores: 2" consola
  # Each row of the results begins with its own row's identifier.
  awk -F, -v rows="$rows" '
    NR == 1 { next }
    { want = NR - 1 == 5 ? "perno 3/4\"" : NR - 1 == 10 ? "\"\"\"abierta" : NR - 1
      if ($1 != want) { print "row " NR - 1 " begins with " $1; exit 1 } }
    END { if (NR - 1 != rows) { print NR - 1 " rows written"; exit 1 } }' resultados.csv ||
    fail "stray quotes ($threads threads): results differ"
done

# A read error at the second read of the table by the thread that reads it: the
# rows read before it are written, the row it cut short is not, and the run
# says so and fails.
awk 'BEGIN { print "id,sxx,syy,szz,sxy,syz,sxz"; for (i = 1; i <= 60000; i++) print i "," i ",2,3,0,0,0" }' >tabla.csv
for threads in 1 2; do
  # Only the table's reads count (-P), not the loader's; the leak checker of
  # a sanitizer build cannot work under strace.
  ASAN_OPTIONS=detect_leaks=0 "$strace" -f -o traza -P "$work/tabla.csv" -e trace=read \
    -e inject=read:error=EIO:when=2 "$program" --hilos "$threads" tabla.csv resultados.csv 2>consola
  status=$?
  grep -q 'EIO (Input/output error) (INJECTED)' traza || fail "read error ($threads threads): strace injected nothing"
  written=$(($(wc -l <resultados.csv) - 1))
  expect "read error ($threads threads)" 1 "$status" \
    "tensor3d-lote: filas: $written
tensor3d-lote: filas con errores: 0
tensor3d-lote: no se pudo leer toda la tabla tabla.csv: error de lectura del sistema (los resultados llegan hasta la ultima fila leida)" consola
  ((written > 0 && written < 60000)) || fail "read error ($threads threads): $written rows written"
  [[ "$(tail -n 1 resultados.csv | cut -d, -f1)" == "$written" ]] ||
    fail "read error ($threads threads): the last row written is not row $written"
done
exit "$failed"

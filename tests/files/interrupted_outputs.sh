#!/usr/bin/env bash
# A program that writes a file whole (tensor3d-mohr's picture, tensor3d-lote's
# results table) interrupted or terminated at random moments while it waits
# for its data (a pipe that the test feeds late), reads them or writes its
# output: the folder must afterwards hold the older output byte for byte or
# the whole new one (a run that ended well has the new one), and never a
# temporary file. The moments come from a seeded generator, so a failure can
# be replayed.
#
# Usage: interrupted_outputs.sh <runs> <seed> <longest delay in ms> <data file> <copies>
#          <output name> <arguments> <command...>
#   copies     the data are the data file's first line, then the rest of it
#              so many times (1: the file itself), enough for the writing to
#              take a while
#   arguments  the program's arguments, with the words DATA and OUTPUT for
#              the data's and the output's names
#   interrupted_outputs.sh 20 20261213 400 examples/esfuerzos.txt 1 p.svg \
#     "-o OUTPUT DATA" build/release/tools/tensor3d-mohr
# The longest delay spans the program's start, its wait and its writing:
# longer for a program that node starts.
set -uo pipefail
export LC_ALL=C

runs="$1"
RANDOM="$2"
longest="$3"
dataFile="$4"
copies="$5"
output="$6"
read -ra argumentWords <<<"$7"
shift 7
repository="$(cd "$(dirname "$0")/../.." && pwd)"
# shellcheck source=../support/case_support.sh
source "$repository/tests/support/case_support.sh"
absolute_command "$@"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/tensor3d-interrupted.XXXXXX")"
# Only by this shell: a subshell that a signal ends before it has started the
# program runs the EXIT trap it inherited, which would remove every run's
# folder while the others still work in it.
trap '[[ $BASHPID == '"$$"' ]] && rm -rf "$scratch"' EXIT
awk -v copies="$copies" 'NR == 1 { print; next } { rest = rest $0 "\n" }
  END { for (copy = 0; copy < copies; ++copy) printf "%s", rest }' "$dataFile" >"$scratch/data"

# The program's arguments for the data and the output named so.
arguments() {
  local word
  for word in "${argumentWords[@]}"; do
    case "$word" in
      DATA) echo "$1" ;;
      OUTPUT) echo "$2" ;;
      *) echo "$word" ;;
    esac
  done
}
mapfile -t words < <(arguments data reference)
(cd "$scratch" && "${program[@]}" "${words[@]}" </dev/null >/dev/null 2>&1) ||
  { echo "the reference output was not made" >&2; exit 1; }
mapfile -t words < <(arguments datos "$output")

# A delay of 0 to the longest, in seconds.
delay() {
  local milliseconds=$((RANDOM % longest))
  printf '%d.%03d' $((milliseconds / 1000)) $((milliseconds % 1000))
}

signals=(INT TERM HUP)
failed=0
interrupted=0
for ((run = 1; run <= runs; ++run)); do
  work="$scratch/run$run"
  mkdir "$work"
  echo "salida anterior" >"$work/$output"
  mkfifo "$work/datos"
  signal="${signals[run % ${#signals[@]}]}"
  feedAfter="$(delay)"
  killAfter="$(delay)"
  (cd "$work" && exec "${program[@]}" "${words[@]}" </dev/null >/dev/null 2>&1) &
  pid=$!
  (sleep "$feedAfter"; cat "$scratch/data") >"$work/datos" 2>/dev/null &
  feeder=$!
  sleep "$killAfter"
  kill -"$signal" "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  status=$?
  # A program ended before it opened the pipe, or before it read all, leaves
  # the feeder waiting: the test takes the program's place as the reader (an
  # open for reading and writing never waits) and reads to the feeder's end.
  exec 3<>"$work/datos" 4<"$work/datos" 3>&-
  cat <&4 >/dev/null
  exec 4<&-
  wait "$feeder"
  rm "$work/datos"
  what="run $run ($signal after ${killAfter}s, data after ${feedAfter}s, status $status)"
  leftOver="$(cd "$work" && find . -mindepth 1 ! -name "$output")"
  if [[ -n "$leftOver" ]]; then
    echo "$what left: $leftOver" >&2
    failed=1
  fi
  # A signal that comes once the new output is in place ends the run with
  # the output written.
  ((status != 0)) && interrupted=$((interrupted + 1))
  if [[ "$(cat "$work/$output")" != "salida anterior" ]] && ! cmp -s "$scratch/reference" "$work/$output"; then
    echo "$what left an output that is neither the older one nor the new one" >&2
    failed=1
  elif ((status == 0)) && ! cmp -s "$scratch/reference" "$work/$output"; then
    echo "$what ended well without the new output" >&2
    failed=1
  fi
done
echo "interrupted outputs: $runs runs, $interrupted ended by the signal, failures: $failed"
exit $failed

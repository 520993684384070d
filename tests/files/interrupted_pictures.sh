#!/usr/bin/env bash
# tensor3d-mohr interrupted or terminated at random moments while it waits
# for its data (a pipe that the test feeds late) or writes the picture: the
# folder must afterwards hold the older picture byte for byte or the whole
# new one (a run that ended well has the new one), and never a temporary
# file. The
# moments come from a seeded generator, so a failure can be replayed.
#
# Usage: interrupted_pictures.sh <runs> <seed> <longest delay in ms> <tensor3d-mohr command...>
# The longest delay spans the program's start, its wait and its writing:
# longer for a program that node starts.
set -uo pipefail
export LC_ALL=C

runs="$1"
RANDOM="$2"
longest="$3"
shift 3
repository="$(cd "$(dirname "$0")/../.." && pwd)"
# shellcheck source=../support/case_support.sh
source "$repository/tests/support/case_support.sh"
absolute_command "$@"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/tensor3d-interrupted.XXXXXX")"
# Only by this shell: a subshell that a signal ends before it has started the
# program runs the EXIT trap it inherited, which would remove every run's
# folder while the others still work in it.
trap '[[ $BASHPID == '"$$"' ]] && rm -rf "$scratch"' EXIT
cp "$repository/examples/esfuerzos.txt" "$scratch/d.txt"
(cd "$scratch" && "${program[@]}" -o picture.svg d.txt </dev/null >/dev/null 2>&1) ||
  { echo "the reference picture was not made" >&2; exit 1; }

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
  echo "diagrama anterior" >"$work/p.svg"
  mkfifo "$work/datos"
  signal="${signals[run % ${#signals[@]}]}"
  feedAfter="$(delay)"
  killAfter="$(delay)"
  (cd "$work" && exec "${program[@]}" -o p.svg datos </dev/null >/dev/null 2>&1) &
  pid=$!
  (sleep "$feedAfter"; cat "$scratch/d.txt") >"$work/datos" &
  feeder=$!
  sleep "$killAfter"
  kill -"$signal" "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  status=$?
  # A program ended before it opened the pipe leaves the feeder waiting.
  exec 3<>"$work/datos"
  wait "$feeder"
  exec 3>&-
  rm "$work/datos"
  what="run $run ($signal after ${killAfter}s, data after ${feedAfter}s, status $status)"
  leftOver="$(cd "$work" && find . -mindepth 1 ! -name p.svg)"
  if [[ -n "$leftOver" ]]; then
    echo "$what left: $leftOver" >&2
    failed=1
  fi
  # A signal that comes once the new picture is in place ends the run with
  # the picture written.
  ((status != 0)) && interrupted=$((interrupted + 1))
  if [[ "$(cat "$work/p.svg")" != "diagrama anterior" ]] && ! cmp -s "$scratch/picture.svg" "$work/p.svg"; then
    echo "$what left a picture that is neither the older one nor the new one" >&2
    failed=1
  elif ((status == 0)) && ! cmp -s "$scratch/picture.svg" "$work/p.svg"; then
    echo "$what ended well without the new picture" >&2
    failed=1
  fi
done
echo "interrupted pictures: $runs runs, $interrupted ended by the signal, failures: $failed"
exit $failed

#!/usr/bin/env bash
# Runs the real tensor3d-mohr on one end-to-end case and checks what it did:
# the exact console output and exit status, every picture it had to write
# (well-formed XML, drawn when a real renderer renders it, the circles and
# points it must hold, the report's digits), and that nothing else changed.
#
# Usage: run_mohr_case.sh <posix|windows> <case-dir> -- <command...>
#
# A case directory holds:
#   arguments        one argument per line (absent: none, the console dialogue)
#   answers          what standard input carries (absent: empty input)
#   examples         names of files of examples/, copied under their own names
#   files/           files copied into the fresh working directory
#   setup            shell commands run in the working directory first
#   posix-only       the reason why the case cannot run on the Windows leg
#   node-skip        the reason why the case cannot run as a node program
#                    (the WebAssembly build); there it is skipped with exit 77
#   interrupt        seconds: standard input is a pipe that stays open after
#                    the answers, and the program is interrupted (SIGINT)
#                    that long after they were sent
#   expected/status, expected/stdout, expected/stderr
#                    what the run must give; the working directory reads @DIR@
#                    and, on the Windows leg, a backslash reads as a slash and
#                    console lines end with CR LF where the files show LF
#   expected/pictures
#                    one line per picture the run writes: its name, its panels
#                    and its plane points, separated by tabs; each is checked with xmllint and
#                    rendered by rsvg-convert into a PNG that must show a drawing
#   expected/contains
#                    lines "<picture><tab><text>": a text the picture must hold
# After the run the working directory holds exactly the copied files,
# unchanged unless a picture replaced one, and the expected pictures: no
# temporary file, no other picture.
set -uo pipefail
export LC_ALL=C

flavor="$1"
case="$(cd "$2" && pwd)"
shift 3
repository="$(cd "$(dirname "$0")/../.." && pwd)"
# shellcheck source=../support/case_support.sh
source "$repository/tests/support/case_support.sh"
absolute_command "$@"
name="${case##*/}"

skip_case_unless_runnable "$flavor" "$case"

enter_case_folder tensor3d-mohr "$case"
if [[ -f "$case/examples" ]]; then
  while read -r example; do cp "$repository/examples/$example" .; done <"$case/examples"
fi
mkdir "$out/originals" && cp -R . "$out/originals/"
[[ -f "$case/setup" ]] && bash "$case/setup"
arguments=()
[[ -f "$case/arguments" ]] && mapfile -t arguments <"$case/arguments"
input=/dev/null
[[ -f "$case/answers" ]] && input="$case/answers"
if [[ -f "$case/interrupt" ]]; then
  mkfifo "$out/input"
  "${program[@]}" "${arguments[@]}" <"$out/input" >"$out/stdout" 2>"$out/stderr" &
  running=$!
  exec 3>"$out/input"
  cat "$input" >&3
  sleep "$(cat "$case/interrupt")"
  # A job started in the background ignores SIGINT until the program has
  # installed its hook: on a slow start the signal is sent again until the
  # program has ended.
  while jobs -rp | grep -qx "$running"; do
    kill -INT "$running" 2>/dev/null
    sleep 0.1
  done
  wait "$running"
  echo $? >"$out/status"
  exec 3>&-
else
  "${program[@]}" "${arguments[@]}" <"$input" >"$out/stdout" 2>"$out/stderr"
  echo $? >"$out/status"
fi

failed=0
fail() {
  echo "$name: $*" >&2
  failed=1
}
expected="$case/expected"
cmp -s "$expected/status" "$out/status" || fail "exit status $(cat "$out/status"), not $(cat "$expected/status")"
for stream in stdout stderr; do
  if normalise_console_output "$flavor" "$out/$stream" "$work" crlf >"$out/$stream.shown"; then
    if ! cmp -s "$expected/$stream" "$out/$stream.shown"; then
      fail "$stream differs"
      diff "$expected/$stream" "$out/$stream.shown" | head -10 >&2
    fi
  else
    fail "$stream has a line without CR LF"
  fi
done

pictures=()
if [[ -f "$expected/pictures" ]]; then
  while IFS=$'\t' read -r picture panels points; do
    pictures+=("$picture")
    if [[ ! -f "$picture" ]]; then
      fail "no picture $picture"
      continue
    fi
    xmllint --noout "$picture" || fail "$picture is no well-formed XML"
    grep -qiE 'nan|inf' "$picture" && fail "$picture holds NaN or infinity"
    circles=$(grep -o 'class="mohr-circle"' "$picture" | wc -l)
    ((circles == 3 * panels)) || fail "$picture has $circles Mohr circles, not $((3 * panels))"
    planePoints=$(grep -o 'class="plane-point"' "$picture" | wc -l)
    ((planePoints == points)) || fail "$picture has $planePoints plane points, not $points"
    if rsvg-convert -o "$out/picture.png" "$picture"; then
      python3 "$repository/tests/mohr/picture_is_drawn.py" "$out/picture.png" ||
        fail "$picture renders blank"
    else
      fail "$picture cannot be rendered"
    fi
  done <"$expected/pictures"
fi
if [[ -f "$expected/contains" ]]; then
  while IFS=$'\t' read -r picture text; do
    grep -qF -- "$text" "$picture" 2>/dev/null || fail "$picture does not hold: $text"
  done <"$expected/contains"
fi

# Exactly the copied files, unchanged, and the pictures.
while IFS= read -r -d '' file; do
  relative="${file#./}"
  picture=false
  for expectedPicture in "${pictures[@]}"; do
    [[ "$relative" == "$expectedPicture" ]] && picture=true
  done
  if $picture; then
    continue
  elif [[ -f "$out/originals/$relative" ]]; then
    cmp -s "$out/originals/$relative" "$relative" || fail "copied file $relative changed"
  else
    fail "unexpected file $relative"
  fi
done < <(find . -type f -print0)
while IFS= read -r -d '' file; do
  [[ -e "$work/${file#"$out/originals/"}" ]] || fail "copied file ${file#"$out/originals/"} vanished"
done < <(find "$out/originals" -type f -print0)
exit $failed

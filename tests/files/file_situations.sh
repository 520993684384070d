#!/usr/bin/env bash
# Both programs against what a results file, its .bak copy and a picture can
# meet on disk: links, the data file itself, pipes, devices, files and
# folders that may not be written, names too long, a full disk. Each case
# runs in a folder of its own; every entry of the folder (its type, its
# permissions, its bytes or where it links to) is taken before and after the
# run, and the entries after must be those before with exactly the changes
# the case names: nothing else changes, no temporary file is left.
#
# Usage: file_situations.sh <posix|windows> <tensor3d command...> -- <tensor3d-mohr command...>
#   file_situations.sh posix build/release/tools/tensor3d -- build/release/tools/tensor3d-mohr
#   file_situations.sh posix node build/web/web/tensor3d.js -- node build/web/web/tensor3d-mohr.js
# Run as root, the cases that need a person without rights run as the user
# nobody (setpriv), and the cases with a device node make one (mknod); a
# failing read is injected by strace.
set -uo pipefail
export LC_ALL=C
umask 022

flavor="$1"
shift
tensor3dWords=()
while [[ $# -gt 0 && "$1" != "--" ]]; do
  tensor3dWords+=("$1")
  shift
done
shift
repository="$(cd "$(dirname "$0")/../.." && pwd)"
# shellcheck source=../support/case_support.sh
source "$repository/tests/support/case_support.sh"
absolute_command "${tensor3dWords[@]}"
tensor3d=("${program[@]}")
absolute_command "$@"
mohr=("${program[@]}")
if [[ "$flavor" == windows ]]; then
  tensor3d=(env LC_ALL=C.UTF-8 "${tensor3d[@]}")
  mohr=(env LC_ALL=C.UTF-8 "${mohr[@]}")
fi

unprivileged=()
if [[ "$(id -u)" == 0 ]]; then
  command -v setpriv >/dev/null || { echo "setpriv is missing (util-linux)" >&2; exit 1; }
  unprivileged=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
if [[ "$flavor" == posix ]] && ! command -v strace >/dev/null; then
  echo "strace is missing" >&2
  exit 1
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/tensor3d-files.XXXXXX")"
scratch="$(cd "$scratch" && pwd -P)"
trap 'chmod -R u+w "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT
# The unprivileged user reaches the cases' folders.
chmod 755 "$scratch"

# What the programs write for the data file, made once in a folder alone.
mkdir "$scratch/reference"
cp "$repository/examples/esfuerzos.txt" "$scratch/reference/d.txt"
(cd "$scratch/reference" && "${tensor3d[@]}" d.txt report </dev/null >/dev/null 2>&1 &&
  "${mohr[@]}" -o picture d.txt </dev/null >/dev/null 2>&1)
for made in report picture; do
  [[ -s "$scratch/reference/$made" ]] || { echo "the reference $made was not made" >&2; exit 1; }
done
digest() { sha256sum | cut -c1-16; }
reportDigest="$(digest <"$scratch/reference/report")"
pictureDigest="$(digest <"$scratch/reference/picture")"
# Names for the table's setups and arguments, which are evaluated.
# shellcheck disable=SC2034
long252="$(printf 'r%.0s' {1..252})"
long255="$(printf 'p%.0s' {1..255})"
# shellcheck disable=SC2034
long256="${long255}p"

# One line per entry: name, type, permissions, and the start of the digest
# of its bytes or where it links to.
snapshot() {
  local -A digests
  local sum file name type mode target
  while read -r sum file; do digests["${file#./}"]="${sum:0:16}"; done < <(find . -type f -exec sha256sum {} +)
  while IFS=$'\t' read -r name type mode target; do
    case "$type" in
      f) echo "${name:-.} file $mode ${digests[$name]}" ;;
      l) echo "${name:-.} link $target" ;;
      p) echo "${name:-.} pipe $mode" ;;
      c) echo "${name:-.} device $mode" ;;
      d) echo "${name:-.} folder $mode" ;;
      *) echo "${name:-.} $type $mode" ;;
    esac
  done < <(find . -printf '%P\t%y\t%m\t%l\n')
}

# An expected entry: "NAME file MODE text:BYTES", "NAME file MODE @report",
# "NAME file MODE @picture", or any other entry line as entry() writes it.
expectedEntry() {
  local name type mode content
  read -r name type mode content <<<"$1"
  case "$content" in
    text:*) echo "$name $type $mode $(printf '%s\n' "${content#text:}" | digest)" ;;
    @report) echo "$name $type $mode $reportDigest" ;;
    @picture) echo "$name $type $mode $pictureDigest" ;;
    *) echo "$1" ;;
  esac
}

# The cases, one a line, fields separated by " | ":
#   name | where | program | who | limit | setup | arguments | status | changes | stdout
# where: all, or posix for what the Windows leg has not (links, pipes,
#   devices, permission bits, a file size limit); who: owner, nobody for a
#   person without the rights of root, or read-error:NAME for the owner whose
#   every read of the file NAME fails (a fault the system injects); limit: the largest file the program may
#   write in KiB, or -; setup: shell commands run in the case's folder, which
#   holds d.txt (examples/esfuerzos.txt); changes: the entries that differ
#   afterwards, separated by ";" (see expectedEntry), or -; stdout: - or
#   @picture, what the standard output must be byte for byte. The standard
#   output is reached through a link of the case's folder to the process's
#   own, as /dev/stdout would reach it: the test points no program at /dev.
cases="$(cat <<'TABLE'
bak-links-elsewhere | posix | t | owner | - | echo notas > r.txt; echo valioso > v.txt; ln -s v.txt r.txt.bak | d.txt r.txt | 0 | r.txt file 644 @report; r.txt.bak file 644 text:notas | -
bak-links-to-data-file | posix | t | owner | - | echo notas > r.txt; ln -s d.txt r.txt.bak | d.txt r.txt | 0 | r.txt file 644 @report; r.txt.bak file 644 text:notas | -
bak-hard-link-elsewhere | posix | t | owner | - | echo notas > r.txt; echo valioso > v.txt; ln v.txt r.txt.bak | d.txt r.txt | 0 | r.txt file 644 @report; r.txt.bak file 644 text:notas | -
bak-hard-link-of-data-file | posix | t | owner | - | echo notas > r.txt; ln d.txt r.txt.bak | d.txt r.txt | 9 | - | -
bak-is-data-file | all | t | owner | - | cp d.txt notas.bak; echo notas > notas | notas.bak notas | 9 | - | -
bak-is-pipe | posix | t | owner | - | echo notas > r.txt; mkfifo r.txt.bak | d.txt r.txt | 0 | r.txt file 644 @report; r.txt.bak file 644 text:notas | -
bak-is-device | posix | t | owner | - | echo notas > r.txt; mknod r.txt.bak c 1 3 | d.txt r.txt | 0 | r.txt file 644 @report; r.txt.bak file 644 text:notas | -
bak-is-folder | all | t | owner | - | echo notas > r.txt; mkdir r.txt.bak | d.txt r.txt | 9 | - | -
bak-name-too-long | posix | t | owner | - | echo notas > $long252 | d.txt $long252 | 9 | - | -
bak-on-full-disk | posix | t | owner | 20 | head -c 235520 /dev/zero > r.txt; echo anterior > r.txt.bak | d.txt r.txt | 9 | - | -
bak-in-read-only-folder | posix | t | nobody | - | echo notas > r.txt; chown nobody r.txt | d.txt r.txt | 9 | - | -
bak-refreshes-read-only-copy | posix | t | owner | - | echo notas > r.txt; chmod 600 r.txt; echo anterior > r.txt.bak; chmod 444 r.txt.bak | d.txt r.txt | 0 | r.txt file 600 @report; r.txt.bak file 600 text:notas | -
data-name-too-long | posix | t | owner | - | cp d.txt $long255 | $long256 r.txt | 43 | - | -
results-name-too-long | posix | t | owner | - | : | d.txt $long256 | 43 | - | -
results-unreadable | posix | t | nobody | - | chmod 777 .; echo notas > r.txt; chown nobody r.txt; chmod 200 r.txt | d.txt r.txt | 9 | - | -
results-read-error | posix | t | read-error:r.txt | - | echo notas > r.txt | d.txt r.txt | 9 | - | -
results-read-only | posix | t | nobody | - | chmod 777 .; echo notas > r.txt; echo anterior > r.txt.bak; chmod 666 r.txt.bak | d.txt r.txt | 9 | - | -
results-links-elsewhere | posix | t | owner | - | echo valioso > v.txt; ln -s v.txt r.txt | d.txt r.txt | 0 | v.txt file 644 @report; r.txt.bak file 644 text:valioso | -
results-links-to-data-file | posix | t | owner | - | ln -s d.txt r.txt | d.txt r.txt | 30 | - | -
results-hard-link-of-data-file | posix | t | owner | - | ln d.txt r.txt | d.txt r.txt | 30 | - | -
results-is-pipe | posix | t | owner | - | mkfifo r.txt; (timeout 60 cat r.txt >/dev/null &) | d.txt r.txt | 0 | - | -
results-is-device | posix | t | owner | - | mknod r.txt c 1 3 | d.txt r.txt | 0 | - | -
results-is-folder | all | t | owner | - | mkdir r.txt | d.txt r.txt | 9 | - | -
picture-links-elsewhere | posix | m | owner | - | echo viejo > v.svg; chmod 640 v.svg; ln -s v.svg p.svg | -o p.svg d.txt | 0 | v.svg file 640 @picture | -
picture-links-nowhere | posix | m | owner | - | ln -s nuevo.svg p.svg | -o p.svg d.txt | 0 | nuevo.svg file 644 @picture | -
picture-hard-link | posix | m | owner | - | echo viejo > v.svg; ln v.svg p.svg | -o p.svg d.txt | 0 | p.svg file 644 @picture | -
picture-keeps-permissions | posix | m | owner | - | echo viejo > p.svg; chmod 604 p.svg | -o p.svg d.txt | 0 | p.svg file 604 @picture | -
picture-is-pipe | posix | m | owner | - | mkfifo p.svg; (timeout 60 cat p.svg >/dev/null &) | -o p.svg d.txt | 0 | - | -
picture-is-device | posix | m | owner | - | mknod p.svg c 1 3 | -o p.svg d.txt | 0 | - | -
picture-to-standard-output | posix | m | owner | - | ln -s /proc/self/fd/1 salida.svg | -o salida.svg d.txt | 0 | - | @picture
picture-read-only | posix | m | nobody | - | chmod 777 .; echo viejo > p.svg | -o p.svg d.txt | 1 | - | -
picture-in-read-only-folder | posix | m | nobody | - | echo viejo > p.svg; chown nobody p.svg | -o p.svg d.txt | 1 | - | -
picture-is-folder | all | m | owner | - | mkdir p.svg | -o p.svg d.txt | 1 | - | -
picture-name-too-long | posix | m | owner | - | : | -o $long256.svg d.txt | 1 | - | -
picture-on-full-disk | posix | m | owner | 4 | echo viejo > p.svg | -o p.svg d.txt | 1 | - | -
picture-beside-old-temporary-names | all | m | owner | - | for i in $(seq 100); do echo x > d.svg.tmp$i; done | d.txt | 0 | d.svg file 644 @picture | -
two-data-files-one-picture | all | m | owner | - | cp d.txt d.dat | d.txt d.dat | 2 | - | -
TABLE
)"

passed=0
failed=0
skipped=0
while IFS= read -r line; do
  IFS='|' read -r name where which who limit setup arguments status changes stdout <<<"$line"
  trim() { local text="$1"; text="${text#"${text%%[![:space:]]*}"}"; echo "${text%"${text##*[![:space:]]}"}"; }
  name="$(trim "$name")" where="$(trim "$where")" which="$(trim "$which")" who="$(trim "$who")"
  limit="$(trim "$limit")" setup="$(trim "$setup")" arguments="$(trim "$arguments")"
  status="$(trim "$status")" changes="$(trim "$changes")" stdout="$(trim "$stdout")"
  if [[ "$flavor" == windows && "$where" == posix ]]; then
    skipped=$((skipped + 1))
    continue
  fi
  work="$scratch/$name"
  out="$scratch/$name.out"
  mkdir -p "$work" "$out"
  cp "$repository/examples/esfuerzos.txt" "$work/d.txt"
  (cd "$work" && eval "$setup") || { echo "$name: the setup failed" >&2; failed=$((failed + 1)); continue; }
  (cd "$work" && snapshot) >"$out/before"
  runner=("${tensor3d[@]}")
  [[ "$which" == m ]] && runner=("${mohr[@]}")
  as=()
  [[ "$who" == nobody ]] && as=("${unprivileged[@]}")
  if [[ "$who" == read-error:* ]]; then
    # The leak checker cannot work in a traced process.
    as=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
      strace -f -qq -o "$out/strace" -P "${who#read-error:}" -e trace=read -e inject=read:error=EIO)
  fi
  words=()
  eval "words=($arguments)"
  (
    cd "$work" || exit 1
    if [[ "$limit" != - ]]; then
      trap '' XFSZ
      ulimit -f "$limit"
    fi
    # A picture for the standard output goes to a pipe, as to a program
    # that reads it.
    if [[ "$stdout" == @picture ]]; then
      "${as[@]}" "${runner[@]}" "${words[@]}" </dev/null 2>"$out/stderr" | cat >"$out/stdout"
      exit "${PIPESTATUS[0]}"
    fi
    exec "${as[@]}" "${runner[@]}" "${words[@]}" </dev/null >"$out/stdout" 2>"$out/stderr"
  )
  got=$?
  wait
  (cd "$work" && snapshot) >"$out/after"
  # The entries expected afterwards: those from before, each named change
  # taking its name's place.
  {
    changed=()
    if [[ "$changes" != - ]]; then
      IFS=';' read -ra changeList <<<"$changes"
      for change in "${changeList[@]}"; do
        change="$(trim "$change")"
        changed+=("${change%% *}")
        expectedEntry "$change"
      done
    fi
    while IFS= read -r before; do
      keep=true
      for changedName in "${changed[@]}"; do [[ "${before%% *}" == "$changedName" ]] && keep=false; done
      $keep && echo "$before"
    done <"$out/before"
  } | sort >"$out/expected"
  sort "$out/after" >"$out/after.sorted"
  problems=()
  [[ "$got" == "$status" ]] || problems+=("exit status $got, not $status")
  cmp -s "$out/expected" "$out/after.sorted" || problems+=("the folder is not as expected:
$(diff "$out/expected" "$out/after.sorted" | sed 's/^/    /')")
  if [[ "$stdout" == @picture ]] && ! cmp -s "$scratch/reference/picture" "$out/stdout"; then
    problems+=("the standard output is not the picture")
  fi
  if [[ ${#problems[@]} -eq 0 ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf '%s: %s\n' "$name" "${problems[@]}" >&2
    sed 's/^/    stderr: /' "$out/stderr" | head -5 >&2
  fi
done <<<"$cases"
echo "file situations: $passed passed, $failed failed, $skipped not on this leg"
((failed == 0))

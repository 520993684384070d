#!/usr/bin/env bash
# The three programs against what a results file, its .bak copy, a picture
# and a results table can meet on disk: links, the data file itself, pipes
# (with and without a reader), devices, files and folders that may not be
# written, names too long, a full disk, a read error of the input. Each case
# runs in a folder of its own; every entry of the folder (its type, its
# permissions, its bytes or where it links to) is taken before and after the
# run, and the entries after must be those before with exactly the changes
# the case names: nothing else changes, no temporary file is left.
#
# Usage: file_situations.sh <posix|windows> <tensor3d command...> -- <tensor3d-mohr command...>
#          [-- <tensor3d-lote command...>]
#   file_situations.sh posix build/release/tools/tensor3d -- build/release/tools/tensor3d-mohr \
#     -- build/release/tools/tensor3d-lote
# Run as root, the cases that need a person without rights run as the user
# nobody (setpriv), the cases with a device node make one (mknod), and a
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
mohrWords=()
while [[ $# -gt 0 && "$1" != "--" ]]; do
  mohrWords+=("$1")
  shift
done
absolute_command "${mohrWords[@]}"
mohr=("${program[@]}")
# A leg that has no tensor3d-lote of its own gives none: its cases are then
# not on that leg.
lote=()
if [[ $# -gt 0 ]]; then
  shift
  absolute_command "$@"
  lote=("${program[@]}")
fi
if [[ "$flavor" == windows ]]; then
  tensor3d=(env LC_ALL=C.UTF-8 "${tensor3d[@]}")
  mohr=(env LC_ALL=C.UTF-8 "${mohr[@]}")
  [[ ${#lote[@]} -gt 0 ]] && lote=(env LC_ALL=C.UTF-8 "${lote[@]}")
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
cp "$repository/examples/tabla_de_esfuerzos.csv" "$scratch/reference/t.csv"
references=(report picture)
[[ ${#lote[@]} -gt 0 ]] && references+=(table)
(cd "$scratch/reference" && "${tensor3d[@]}" d.txt report </dev/null >/dev/null 2>&1 &&
  "${mohr[@]}" -o picture d.txt </dev/null >/dev/null 2>&1 &&
  { [[ ${#lote[@]} -eq 0 ]] || "${lote[@]}" t.csv table </dev/null >/dev/null 2>&1; })
for made in "${references[@]}"; do
  [[ -s "$scratch/reference/$made" ]] || { echo "the reference $made was not made" >&2; exit 1; }
done
digest() { sha256sum | cut -c1-16; }
reportDigest="$(digest <"$scratch/reference/report")"
pictureDigest="$(digest <"$scratch/reference/picture")"
tableDigest=""
[[ ${#lote[@]} -gt 0 ]] && tableDigest="$(digest <"$scratch/reference/table")"
# A table of some mebibytes, for the cases that need its results to be cut
# short by a full disk or its reading by an error; evaluated by a setup.
# shellcheck disable=SC2317
bigTable() {
  awk 'BEGIN { print "id,sxx,syy,szz,sxy,syz,sxz"
    for (i = 0; i < 60000; i++) printf "E%d,%d.5,-%d.25,1e-3,0.75,%d,-7\n", i, i, i, i % 13 }'
}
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
# "NAME file MODE @picture", "NAME file MODE @table", or any other entry
# line as entry() writes it.
expectedEntry() {
  local name type mode content
  read -r name type mode content <<<"$1"
  case "$content" in
    text:*) echo "$name $type $mode $(printf '%s\n' "${content#text:}" | digest)" ;;
    @report) echo "$name $type $mode $reportDigest" ;;
    @picture) echo "$name $type $mode $pictureDigest" ;;
    @table) echo "$name $type $mode $tableDigest" ;;
    *) echo "$1" ;;
  esac
}

# The cases, one a line, fields separated by " | ":
#   name | where | program | who | limit | setup | arguments | status | changes | stdout | says
# where: all, or posix for what the Windows leg has not (links, pipes,
#   devices, permission bits, a file size limit); program: t (tensor3d), m
#   (tensor3d-mohr) or l (tensor3d-lote); who: owner, nobody for a person
#   without the rights of root, or read-error:NAME for the owner whose every
#   read of the file NAME fails, read-error:NAME:N whose reads of it fail from
#   the Nth of a thread on (a fault the system injects); limit: the largest
#   file the program may write in KiB, or -; setup: shell commands run in the
#   case's folder, which holds d.txt (examples/esfuerzos.txt) and t.csv
#   (examples/tabla_de_esfuerzos.csv); changes: the entries that differ
#   afterwards, separated by ";" (see expectedEntry), or -; stdout: -,
#   @picture or @table, what the standard output must be byte for byte,
#   closed for a program started with its standard output closed, or
#   >>NAME for one whose standard output is appended to NAME; says
#   (optional): words that the standard error must hold. The standard
#   output is reached through a link of the case's folder to the process's
#   own, as /dev/stdout would reach it: the test points no program at /dev.
# A pipe's reader is made in the setup: the pipe is opened for reading and
# writing there, which never waits, and handed to a reader that runs on, so
# that the reader is there before the program starts.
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
table-replaces-file | posix | l | owner | - | echo anterior > r.csv; chmod 640 r.csv | t.csv r.csv | 0 | r.csv file 640 @table | -
table-new-file | all | l | owner | - | : | t.csv r.csv | 0 | r.csv file 644 @table | -
table-links-elsewhere | posix | l | owner | - | echo valioso > v.csv; ln -s v.csv r.csv | t.csv r.csv | 0 | v.csv file 644 @table | -
table-links-nowhere | posix | l | owner | - | ln -s nuevo.csv r.csv | t.csv r.csv | 0 | nuevo.csv file 644 @table | -
table-hard-link | posix | l | owner | - | echo viejo > v.csv; ln v.csv r.csv | t.csv r.csv | 0 | r.csv file 644 @table | -
table-links-to-input | posix | l | owner | - | ln -s t.csv r.csv | t.csv r.csv | 2 | - | - | la salida no puede ser la propia tabla de entrada
table-hard-link-of-input | posix | l | owner | - | ln t.csv r.csv | t.csv r.csv | 2 | - | - | la salida no puede ser la propia tabla de entrada
table-standard-output-is-input | posix | l | owner | - | : | t.csv | 2 | - | >>t.csv | la salida no puede ser la propia tabla de entrada
table-is-pipe | posix | l | owner | - | mkfifo r.csv; exec 5<>r.csv; (timeout 60 cat <&5 >/dev/null 2>&1 5<&- &) | t.csv r.csv | 0 | - | -
table-is-pipe-without-reader | posix | l | owner | - | mkfifo r.csv | t.csv r.csv | 1 | - | - | nadie lee esa tuberia
table-is-device | posix | l | owner | - | mknod r.csv c 1 3 | t.csv r.csv | 0 | - | -
table-to-standard-output | posix | l | owner | - | ln -s /proc/self/fd/1 salida.csv | t.csv salida.csv | 0 | - | @table
table-standard-output-closed | posix | l | owner | - | : | t.csv | 1 | - | closed | la salida estandar esta cerrada
table-read-only | posix | l | nobody | - | chmod 777 .; echo anterior > r.csv | t.csv r.csv | 1 | - | - | no hay permiso
table-in-read-only-folder | posix | l | nobody | - | echo anterior > r.csv; chown nobody r.csv | t.csv r.csv | 1 | - | - | no hay permiso
table-is-folder | all | l | owner | - | mkdir r.csv | t.csv r.csv | 1 | - | - | es una carpeta
table-name-too-long | posix | l | owner | - | : | t.csv $long256.csv | 1 | - | - | el sistema no admite ese nombre
table-on-full-disk | posix | l | owner | 20 | bigTable > big.csv; echo anterior > r.csv | big.csv r.csv | 1 | - | - | no queda espacio en el disco
table-read-error-in-the-middle | posix | l | read-error:big.csv:3 | - | bigTable > big.csv; echo anterior > r.csv | big.csv r.csv | 1 | - | - | error de lectura
table-read-error-early | posix | l | read-error:big.csv:2 | - | bigTable > big.csv; echo anterior > r.csv | big.csv r.csv | 1 | - | - | error de lectura
TABLE
)"

passed=0
failed=0
skipped=0
while IFS= read -r line; do
  IFS='|' read -r name where which who limit setup arguments status changes stdout says <<<"$line"
  trim() { local text="$1"; text="${text#"${text%%[![:space:]]*}"}"; echo "${text%"${text##*[![:space:]]}"}"; }
  name="$(trim "$name")" where="$(trim "$where")" which="$(trim "$which")" who="$(trim "$who")"
  limit="$(trim "$limit")" setup="$(trim "$setup")" arguments="$(trim "$arguments")"
  status="$(trim "$status")" changes="$(trim "$changes")" stdout="$(trim "$stdout")"
  says="$(trim "$says")"
  if [[ "$flavor" == windows && "$where" == posix ]] || [[ "$which" == l && ${#lote[@]} -eq 0 ]]; then
    skipped=$((skipped + 1))
    continue
  fi
  work="$scratch/$name"
  out="$scratch/$name.out"
  mkdir -p "$work" "$out"
  cp "$repository/examples/esfuerzos.txt" "$work/d.txt"
  cp "$repository/examples/tabla_de_esfuerzos.csv" "$work/t.csv"
  (cd "$work" && eval "$setup") || { echo "$name: the setup failed" >&2; failed=$((failed + 1)); continue; }
  (cd "$work" && snapshot) >"$out/before"
  runner=("${tensor3d[@]}")
  [[ "$which" == m ]] && runner=("${mohr[@]}")
  [[ "$which" == l ]] && runner=("${lote[@]}")
  as=()
  [[ "$who" == nobody ]] && as=("${unprivileged[@]}")
  if [[ "$who" == read-error:* ]]; then
    # Only the reads of the file count, whatever else the process reads; the
    # leak checker cannot work in a traced process.
    # A program under node reads through pread64.
    failing="${who#read-error:}"
    inject=read,pread64:error=EIO
    [[ "$failing" == *:* ]] && inject+=":when=${failing##*:}+"
    as=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
      strace -f -qq -o "$out/strace" -P "${failing%%:*}" -e trace=read,pread64
      -e inject="$inject")
  fi
  words=()
  eval "words=($arguments)"
  (
    cd "$work" || exit 1
    if [[ "$limit" != - ]]; then
      trap '' XFSZ
      ulimit -f "$limit"
    fi
    # A picture or a table for the standard output goes to a pipe, as to a
    # program that reads it.
    if [[ "$stdout" == closed ]]; then
      exec "${as[@]}" "${runner[@]}" "${words[@]}" </dev/null >&- 2>"$out/stderr"
    fi
    if [[ "$stdout" == '>>'* ]]; then
      exec "${as[@]}" "${runner[@]}" "${words[@]}" </dev/null >>"${stdout#>>}" 2>"$out/stderr"
    fi
    if [[ "$stdout" == @* ]]; then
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
  if [[ "$stdout" == @* ]] && ! cmp -s "$scratch/reference/${stdout#@}" "$out/stdout"; then
    problems+=("the standard output is not the ${stdout#@}")
  fi
  if [[ -n "$says" ]] && ! grep -qF -- "$says" "$out/stderr"; then
    problems+=("the standard error does not say: $says")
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

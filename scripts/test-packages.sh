#!/usr/bin/env bash
# Checks what the packages in the given folder (default dist/) hold and that
# what they hold works: the Debian packages (made by scripts/package.sh), amd64
# and arm64, hold the same files; lintian shows no tag that a package does not
# override with a reason; their programs, run on their installed examples (the
# arm64 ones under qemu-aarch64), write the reports and the picture of the
# build tree's programs; their manual pages render. The amd64 package installs
# on glibc 2.35 (Ubuntu 22.04); the arm64 one, linked statically, depends on
# nothing. The Windows ZIP unpacks into one folder whose programs, run under
# wine on the bundled examples, write the same reports and pictures byte for
# byte, carry their version information, and need no DLL that a bare Windows
# lacks. The Python module's package is lintian-clean, its dependencies are
# Debian's, and Debian's Python imports it from the installed tree alone and
# writes the batch program's results with it. SHA256SUMS names every package
# with its digest.
# Every failed check is named; the script fails when any did.
set -uo pipefail
cd "$(dirname "$0")/.."
repository="$PWD"
dist="$(cd "${1:-dist}" && pwd)" || exit 1

version="$(sed -n 's/^project(tensor3d VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
deb="$dist/tensor3d_${version}_amd64.deb"
debArm="$dist/tensor3d_${version}_arm64.deb"
zip="$dist/tensor3d-${version}-win64.zip"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
check() {
  local what="$1"
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    echo "FAILED: $what" >&2
    failed=$((failed + 1))
  fi
}

# The reference: the build tree's programs.
cmake --preset release >/dev/null &&
  cmake --build --preset release --target tensor3d tensor3d-mohr tensor3d-lote >/dev/null || exit 1
reference="$repository/build/release/tools/tensor3d"
# The page both packages carry (scripts/package.sh builds it first).
webPage="$repository/build/web/web/page/tensor3d.html"
# The picture the packaged picture programs must draw, byte for byte.
pictureExample=examples/esfuerzos_con_conversion.txt
"$repository/build/release/tools/tensor3d-mohr" -o "$work/reference.svg" "$pictureExample" \
  >/dev/null || exit 1
# The table the packaged batch programs must write, byte for byte.
tableExample=examples/tabla_de_esfuerzos.csv
"$repository/build/release/tools/tensor3d-lote" --fluencia 250 "$tableExample" "$work/reference.csv" \
  2>/dev/null || exit 1

# Runs `program...` in a fresh folder on the data file `data`, answering the
# dialogue with `answer` (the data file's name as the program sees it), and
# leaves the report and the exit status in the folder `into`.
run_program() {
  local into="$1" data="$2" answer="$3"
  shift 3
  mkdir -p "$into"
  (
    cd "$into" || exit 1
    [[ -n "$data" ]] && cp "$data" datos.txt
    printf '%s\nresultados.txt\n' "$answer" | "$@" >stdout 2>stderr
    echo $? >status
  )
}

# True when the page has links within itself (its contents list) and every
# one of them leads to an element of the page.
links_resolve() {
  local page="$1" target found=1
  while read -r target; do
    found=0
    target="$(printf '%b' "${target//%/\\x}")"
    grep -qF "id=\"$target\"" "$page" || { echo "$page: no heading #$target" >&2; return 1; }
  done < <(grep -o 'href="#[^"]*"' "$page" | sed 's/^href="#//; s/"$//')
  return $found
}

same_report() {
  cmp -s "$1/status" "$2/status" && cmp -s "$1/resultados.txt" "$2/resultados.txt"
}

for example in examples/*.txt; do
  run_program "$work/reference/${example##*/}" "$repository/$example" datos.txt "$reference"
done

# ---- Debian packages
# Checks the Debian package `deb` whose programs run as `emulator...` (none
# for this machine's own), one extracted tree per architecture.
check_deb() {
  local deb="$1" architecture="$2"
  shift 2
  local emulator=("$@")
  echo "== $deb"
  check "the $architecture Debian package exists" test -f "$deb"
  [[ -f "$deb" ]] || return
  field() { dpkg-deb -f "$deb" "$1"; }
  check "architecture $architecture" test "$(field Architecture)" = "$architecture"
  check "section science" test "$(field Section)" = science
  check "a maintainer" test -n "$(field Maintainer)"

  # Every tag, informational ones too, is either gone or overridden, and every
  # override says why.
  lintian -i -I "$deb" 2>&1 | grep -v '^running with root privileges' >"$work/lintian"
  cat "$work/lintian"
  check "lintian -i -I shows no tag on the $architecture package" test ! -s "$work/lintian"

  root="$work/deb-$architecture"
  dpkg -x "$deb" "$root"
  local doc="$root/usr/share/doc/tensor3d" file example name page program
  for file in copyright changelog.gz README.md manual.md manual.html; do
    check "doc file $file" test -s "$doc/$file"
  done
  check "every link of the packaged manual.html's contents leads to its section" \
    links_resolve "$doc/manual.html"
  local overrides="$root/usr/share/lintian/overrides/tensor3d"
  check "every lintian override follows the comment that gives its reason" \
    awk '!/^#/ && previous !~ /^#/ { exit 1 } { previous = $0 }' "$overrides"
  check "copyright in Debian's machine-readable format" \
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright"
  check "the changelog entry is of this version" \
    grep -q "^tensor3d ($version)" <(gzip -dc "$doc/changelog.gz")
  for example in examples/*.txt; do
    check "installed $example" cmp -s "$example" "$root/usr/share/tensor3d/$example"
  done
  check "the page is /usr/share/tensor3d/tensor3d.html, as the web build made it" \
    cmp -s "$webPage" "$root/usr/share/tensor3d/tensor3d.html"

  # Every program has its manual page, and every page renders without warnings.
  for program in "$root"/usr/bin/*; do
    check "manual page of ${program##*/}" test -f "$root/usr/share/man/man1/${program##*/}.1.gz"
  done
  check "tensor3d is installed" test -x "$root/usr/bin/tensor3d"
  for page in "$root"/usr/share/man/man1/*.1.gz; do
    name="${page##*/}"
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/$name.txt" 2>"$work/$name.err"
    check "man -l renders $name" test $? -eq 0 -a -s "$work/$name.txt" -a ! -s "$work/$name.err"
    cat "$work/$name.err" >&2
  done

  for example in examples/*.txt; do
    name="${example##*/}"
    run_program "$work/deb-run-$architecture/$name" "$root/usr/share/tensor3d/examples/$name" \
      datos.txt "${emulator[@]}" "$root/usr/bin/tensor3d"
    check "packaged $architecture tensor3d on installed $name: the build tree's report" \
      same_report "$work/reference/$name" "$work/deb-run-$architecture/$name"
  done
  check "tensor3d-mohr is installed" test -x "$root/usr/bin/tensor3d-mohr"
  check "tensor3d-mohr --version names $version" \
    grep -qF "$version" <("${emulator[@]}" "$root/usr/bin/tensor3d-mohr" --version)
  "${emulator[@]}" "$root/usr/bin/tensor3d-mohr" -o "$work/deb-$architecture.svg" \
    "$root/usr/share/tensor3d/$pictureExample" >/dev/null
  check "packaged $architecture tensor3d-mohr on an installed example: the build tree's picture" \
    cmp -s "$work/reference.svg" "$work/deb-$architecture.svg"
  check "tensor3d-lote is installed" test -x "$root/usr/bin/tensor3d-lote"
  check "tensor3d-lote --version names $version" \
    grep -qF "$version" <("${emulator[@]}" "$root/usr/bin/tensor3d-lote" --version)
  "${emulator[@]}" "$root/usr/bin/tensor3d-lote" --fluencia 250 \
    "$root/usr/share/tensor3d/$tableExample" "$work/deb-$architecture.csv" 2>/dev/null
  check "packaged $architecture tensor3d-lote on the installed table: the build tree's results" \
    cmp -s "$work/reference.csv" "$work/deb-$architecture.csv"
}

check_deb "$deb" amd64
check "dependencies from the shared libraries it links" grep -q 'libc6' <<<"$(dpkg-deb -f "$deb" Depends)"
# The oldest C library the package is for: Ubuntu 22.04's.
oldestLibc=2.35
libc="$(sed -n 's/.*libc6 (>= \([^)]*\)).*/\1/p' <<<"$(dpkg-deb -f "$deb" Depends)")"
check "installs with libc6 $oldestLibc (needs ${libc:-no version})" \
  dpkg --compare-versions "${libc:-0}" le "$oldestLibc"

# ---- The Python module's Debian package
pythonDeb="$dist/python3-tensor3d_${version}_amd64.deb"
echo "== $pythonDeb"
check "the Python module's Debian package exists" test -f "$pythonDeb"
if [[ -f "$pythonDeb" ]]; then
  lintian -i -I "$pythonDeb" 2>&1 | grep -v '^running with root privileges' >"$work/lintian-python"
  cat "$work/lintian-python"
  check "lintian -i -I shows no tag on python3-tensor3d" test ! -s "$work/lintian-python"
  check "python3-tensor3d in section python" test "$(dpkg-deb -f "$pythonDeb" Section)" = python
  check "python3-tensor3d installs here: apt finds every package it depends on" \
    apt-get install --simulate -qq "$pythonDeb"
  pythonRoot="$work/deb-python"
  dpkg -x "$pythonDeb" "$pythonRoot"
  for file in copyright changelog.gz; do
    check "python3-tensor3d doc file $file" test -s "$pythonRoot/usr/share/doc/python3-tensor3d/$file"
  done
  check "the python3-tensor3d changelog entry is of this version" \
    grep -q "^python3-tensor3d ($version)" <(gzip -dc "$pythonRoot/usr/share/doc/python3-tensor3d/changelog.gz")
  # Debian's Python in isolated mode (no user folder, no environment, not the
  # current folder) imports the module from the installed tree alone, beside
  # Debian's numpy, and writes the table the build tree's tensor3d-lote writes.
  (cd "$work" && /usr/bin/python3 -I - "$pythonRoot/usr/lib/python3/dist-packages" \
    "$repository/$tableExample" "$work/python.csv" <<'PYTHON'
import sys

sys.path.insert(0, sys.argv[1])
import tensor3d

assert tensor3d.__file__.startswith(sys.argv[1]), tensor3d.__file__
tensor3d.analyse_table(sys.argv[2], sys.argv[3], fluencia=250)
PYTHON
  )
  check "python3-tensor3d, imported from the installed tree, writes the build tree's results" \
    cmp -s "$work/reference.csv" "$work/python.csv"
fi

# The arm64 package: its programs, statically linked, run under the emulator.
check_deb "$debArm" arm64 qemu-aarch64
for program in "$work"/deb-arm64/usr/bin/*; do
  check "${program##*/} of the arm64 package is an AArch64 program linked statically" \
    grep -q 'ARM aarch64.*statically linked' <(file -b "$program")
done
check "the arm64 package depends on no package" test -z "$(dpkg-deb -f "$debArm" Depends)"
check "both Debian packages hold the same files" \
  cmp -s <(cd "$work/deb-amd64" && find . | sort) <(cd "$work/deb-arm64" && find . | sort)

# ---- Windows ZIP
echo "== $zip"
check "the Windows ZIP exists" test -f "$zip"
folder="tensor3d-$version-win64"
check "every entry in the folder $folder" \
  test -z "$(cmake -E tar tf "$zip" | grep -v "^$folder/")"
mkdir -p "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip")
top="$work/zip/$folder"
check "LICENSE.txt is the license" cmp -s LICENSE "$top/LICENSE.txt"
check "tensor3d.html at the folder's top, as the web build made it" cmp -s "$webPage" "$top/tensor3d.html"
for example in examples/*.txt; do
  check "bundled $example" cmp -s "$example" "$top/$example"
done
check "manual.html declares its UTF-8" grep -q '<meta charset="utf-8">' "$top/manual.html"
check "manual.html has a title" grep -q '<title>[^<]' "$top/manual.html"
check "manual.html holds the manual's tables" grep -q '<table>' "$top/manual.html"
check "every link of manual.html's contents leads to its section" links_resolve "$top/manual.html"

# A bare Windows has its system libraries only, no compiler runtime.
for program in "$top"/*.exe; do
  imports="$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p')"
  check "${program##*/} needs system libraries only ($(echo $imports))" \
    test -z "$(grep -Eiv '^(kernel32|msvcrt|advapi32|user32|shell32|ucrtbase)\.dll$|^api-ms-win-' <<<"$imports")"
done

# What Windows shows of a program in its properties: the value stored for
# `key` in the version information of `program` (UTF-16 text).
version_value() { strings -el "$1" | grep -A1 -x "$2" | sed -n 2p; }
for program in "$top"/*.exe; do
  name="${program##*/}"
  check "$name names its product" test "$(version_value "$program" ProductName)" = tensor3d
  check "$name is version $version" test "$(version_value "$program" ProductVersion)" = "$version"
  check "$name names its file" test "$(version_value "$program" OriginalFilename)" = "$name"
  check "$name says what it does" test -n "$(version_value "$program" FileDescription)"
  check "$name names its licence" grep -q 'Licencia MIT' <<<"$(version_value "$program" LegalCopyright)"
done

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# wine reads names on the Linux disk in the locale's character set.
export LC_ALL=C.UTF-8
# Started here, wine's background services hold /dev/null, not a check's output.
wine wineboot --init </dev/null >/dev/null 2>&1
for example in examples/*.txt; do
  name="${example##*/}"
  # Run from the unpacked folder on the bundled example, named as a student
  # types it there.
  rm -f "$top/resultados.txt"
  (cd "$top" && printf 'examples\\%s\r\nresultados.txt\r\n' "$name" | wine ./tensor3d.exe \
    >"$work/wine.stdout" 2>"$work/wine.stderr"
    echo $? >"$work/wine.status")
  mkdir -p "$work/zip-run/$name"
  cp "$work/wine.status" "$work/zip-run/$name/status"
  cp "$top/resultados.txt" "$work/zip-run/$name/" 2>/dev/null
  check "tensor3d.exe on bundled $name: the native report, byte for byte" \
    same_report "$work/reference/$name" "$work/zip-run/$name"
done
rm -f "$top/resultados.txt"
check "the ZIP holds tensor3d-mohr.exe" test -f "$top/tensor3d-mohr.exe"
(cd "$top" && wine ./tensor3d-mohr.exe --version </dev/null >"$work/mohr.version" 2>&1)
check "tensor3d-mohr.exe --version names $version" grep -qF "$version" "$work/mohr.version"
(cd "$top" && wine ./tensor3d-mohr.exe -o diagrama.svg "${pictureExample//\//\\}" \
  </dev/null >/dev/null 2>&1)
check "tensor3d-mohr.exe on its bundled example: the native picture, byte for byte" \
  cmp -s "$work/reference.svg" "$top/diagrama.svg"
rm -f "$top/diagrama.svg"
check "the ZIP holds tensor3d-lote.exe" test -f "$top/tensor3d-lote.exe"
(cd "$top" && wine ./tensor3d-lote.exe --version </dev/null >"$work/lote.version" 2>&1)
check "tensor3d-lote.exe --version names $version" grep -qF "$version" "$work/lote.version"
(cd "$top" && wine ./tensor3d-lote.exe --fluencia 250 "${tableExample//\//\\}" resultados.csv \
  </dev/null >/dev/null 2>&1)
check "tensor3d-lote.exe on its bundled table: the native results, byte for byte" \
  cmp -s "$work/reference.csv" "$top/resultados.csv"
rm -f "$top/resultados.csv"

# ---- Digests
check "SHA256SUMS names the four packages" \
  test "$(awk '{ print $2 }' "$dist/SHA256SUMS" 2>/dev/null | LC_ALL=C sort | tr '\n' ' ')" = \
  "python3-tensor3d_${version}_amd64.deb tensor3d-${version}-win64.zip tensor3d_${version}_amd64.deb tensor3d_${version}_arm64.deb "
check "SHA256SUMS holds the packages' digests" \
  bash -c 'cd "$1" && sha256sum --quiet -c SHA256SUMS' digests "$dist"

echo "packages: $passed passed, $failed failed"
((failed == 0))

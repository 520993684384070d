#!/usr/bin/env bash
# The format and lint checks: every C and C++ source as .clang-format lays it
# out, and no clang-tidy finding (.clang-tidy) in the programs' own sources.
# Uses the compile commands of the release preset, which it configures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --lint

mapfile -t sources < <(git ls-files '*.cpp' '*.hpp' '*.c' '*.h')
clang-format --dry-run -Werror "${sources[@]}"
echo "format: ${#sources[@]} files as .clang-format lays them out"

cmake --preset release >/dev/null
# The Windows layer does not compile on this host; the MinGW build checks it.
# The WebAssembly build's own sources are checked by scripts/test-web.sh.
# The Python module's glue is built by setuptools, outside the compile
# commands: it is checked with the flags it is built with.
mapfile -t production < <(git ls-files '*.cpp' |
  grep -Ev '^(tests|bench|web|python)/|^platform/(windows|web)/|_web\.cpp$')
clang-tidy -p build/release --quiet --warnings-as-errors='*' "${production[@]}" 2>/dev/null
mapfile -t glue < <(git ls-files 'python/*.cpp')
clang-tidy --quiet --warnings-as-errors='*' "${glue[@]}" -- -std=c++20 -I. \
  -I"$(/usr/bin/python3 -c 'import sysconfig; print(sysconfig.get_paths()["include"])')" 2>/dev/null
echo "lint: $((${#production[@]} + ${#glue[@]})) production sources without findings"

# No folder includes a folder of a higher layer (docs/dev/architecture.md).
python3 scripts/layering.py >/dev/null
echo "layering: no include points upward"

# Every relative link of the Markdown documents leads to a file or folder of
# the repository (outside fenced code; a #fragment is not followed).
mapfile -t documents < <(git ls-files '*.md')
broken=$(awk '
  FNR == 1 { fenced = 0 }
  /^[ \t]*```/ { fenced = !fenced; next }
  !fenced {
    line = $0
    while (match(line, /\]\([^) ]+/)) {
      target = substr(line, RSTART + 2, RLENGTH - 2)
      line = substr(line, RSTART + RLENGTH)
      sub(/#.*/, "", target)
      if (target == "" || target ~ /^[a-z]+:/) continue
      path = FILENAME
      sub(/[^\/]*$/, "", path)
      if (system("test -e \"" path target "\"") != 0) print FILENAME ": " target
    }
  }' "${documents[@]}")
if [[ -n "$broken" ]]; then
  printf 'links: no such file:\n%s\n' "$broken" >&2
  exit 1
fi
echo "links: every relative link of ${#documents[@]} Markdown files leads to a file"

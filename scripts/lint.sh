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
  grep -Ev '^(tests|bench|web|python)/|^platform/windows/|_web\.cpp$')
clang-tidy -p build/release --quiet --warnings-as-errors='*' "${production[@]}" 2>/dev/null
mapfile -t glue < <(git ls-files 'python/*.cpp')
clang-tidy --quiet --warnings-as-errors='*' "${glue[@]}" -- -std=c++20 -I. \
  -I"$(/usr/bin/python3 -c 'import sysconfig; print(sysconfig.get_paths()["include"])')" 2>/dev/null
echo "lint: $((${#production[@]} + ${#glue[@]})) production sources without findings"

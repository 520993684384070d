#!/usr/bin/env bash
# Builds and passes every test: the format and lint checks, the native
# release build, the native build with AddressSanitizer and
# UndefinedBehaviorSanitizer, the Windows build run under wine, the
# WebAssembly build under node, the page in headless Chromium, and a short
# fuzzing run. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/lint.sh

for preset in release debug; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

# The Windows leg. A persistent wineserver saves seconds per test process; the
# overrides keep wine from offering to install its .NET and HTML runtimes.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver -k 2>/dev/null || true
setsid wineserver -p >/dev/null 2>&1 < /dev/null &
trap 'wineserver -k 2>/dev/null || true' EXIT
# The first program wine starts also starts its background services, which
# keep that program's output streams open; started here, they hold /dev/null
# instead of a test's output pipe, on which the test runner would wait forever.
wine wineboot --init >/dev/null 2>&1 < /dev/null
cmake --preset windows
cmake --build --preset windows
ctest --preset windows
# The WebAssembly build: node programs, engine module and their comparisons.
scripts/test-web.sh
# The page in headless Chromium, against the native programs.
scripts/test-page.sh
# The Debian package and the Windows ZIP, built apart and their contents run.
scripts/package.sh
scripts/fuzz.sh 60

#!/usr/bin/env bash
# The Windows leg: the MinGW-w64 build, statically linked, with its tests run
# under wine. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --windows

# A persistent wineserver saves seconds per test process; the overrides keep
# wine from offering to install its .NET and HTML runtimes.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver -k 2>/dev/null || true
setsid wineserver -p >/dev/null 2>&1 </dev/null &
trap 'wineserver -k 2>/dev/null || true' EXIT
# The first program wine starts also starts its background services, which
# keep that program's output streams open; started here, they hold /dev/null
# instead of a test's output pipe, on which the test runner would wait forever.
wine wineboot --init >/dev/null 2>&1 </dev/null
cmake --preset windows
cmake --build --preset windows
ctest --preset windows

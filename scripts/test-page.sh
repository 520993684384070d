#!/usr/bin/env bash
# Tests tensor3d.html in headless Chromium, driven from node (tests/page/):
# the page gives the native programs' report and picture byte for byte for
# the examples, the valid end-to-end cases and problems typed in its form,
# tells read failures by record, makes no network request, suits the
# keyboard and a phone's screen, and its "Lote" part gives tensor3d-lote's
# results. The native release programs are the
# reference. Screenshots are left in build/page-screenshots/. Installs what
# is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/page-prerequisites.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tensor3d tensor3d-mohr tensor3d-lote
cd tests/page
node --test

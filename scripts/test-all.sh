#!/usr/bin/env bash
# Builds and passes every test, one script per leg, each of which installs
# what its leg runs (scripts/install-deps.sh): the format and lint checks, the
# native builds, the Python module with its Dask cluster, the Windows build
# run under wine, the AArch64 build under qemu-aarch64, the WebAssembly build
# under node, the page in headless Chromium, the packages and a short fuzzing
# run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/lint.sh
scripts/test-native.sh
scripts/test-python.sh
scripts/test-windows.sh
scripts/test-arm64.sh
scripts/test-web.sh
scripts/test-page.sh
scripts/package.sh
scripts/fuzz.sh 60

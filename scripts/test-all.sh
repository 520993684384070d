#!/usr/bin/env bash
# Builds and passes every test, one script per leg, each of which installs
# what its leg runs (scripts/install-deps.sh): the format and lint checks, the
# native builds, the Python module with its Dask cluster, the Windows build
# run under wine, the AArch64 build under qemu-aarch64, the WebAssembly build
# under node, the page in headless Chromium, the packages and a short fuzzing
# run.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each leg's time is said as it ends, so that a slow one shows in CI's log.
leg() {
  local started=$SECONDS
  "$@"
  echo "leg $*: $((SECONDS - started)) s"
}

leg scripts/lint.sh
leg scripts/test-native.sh
leg scripts/test-python.sh
leg scripts/test-windows.sh
leg scripts/test-arm64.sh
leg scripts/test-web.sh
leg scripts/test-page.sh
leg scripts/package.sh
leg scripts/fuzz.sh 60

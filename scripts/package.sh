#!/usr/bin/env bash
# Makes the two packages into dist/ and checks them (scripts/test-packages.sh):
#   dist/tensor3d_<version>_amd64.deb    the Debian package (package preset)
#   dist/tensor3d-<version>-win64.zip    the Windows folder (package-windows preset)
# Each comes from its own build folder, never from a test build; both carry
# the page tensor3d.html, made first by the web preset. Installs what is
# missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package

cmake --preset web >/dev/null
cmake --build --preset web --target tensor3d-page
page="$PWD/build/web/web/page/tensor3d.html"

for preset in package package-windows; do
  cmake --preset "$preset" -DTENSOR3D_PAGE="$page" >/dev/null
  cmake --build --preset "$preset"
  cpack --preset "$preset"
done

rm -rf dist
mkdir dist
cp build/package/tensor3d_*.deb build/package-windows/tensor3d-*-win64.zip dist/
scripts/test-packages.sh dist

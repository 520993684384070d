#!/usr/bin/env bash
# Makes the four packages into dist/, with their digests, and checks them
# (scripts/test-packages.sh):
#   dist/tensor3d_<version>_amd64.deb    the Debian package (package preset)
#   dist/tensor3d_<version>_arm64.deb    the same for AArch64 (package-arm64 preset)
#   dist/tensor3d-<version>-win64.zip    the Windows folder (package-windows preset)
#   dist/python3-tensor3d_<version>_amd64.deb   the Python module (scripts/package-python.sh)
#   dist/SHA256SUMS                      their SHA-256 digests
# Each comes from its own build folder, never from a test build; all carry
# the page tensor3d.html, made first by the web preset. The packages are
# reproducible: every time stamp in them is the last commit's
# (SOURCE_DATE_EPOCH), and a second build in fresh folders must give the same
# bytes, which is checked last. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)"
export SOURCE_DATE_EPOCH

cmake --preset web >/dev/null
cmake --build --preset web --target tensor3d-page
page="$PWD/build/web/web/page/tensor3d.html"

# Builds each package preset in <build root>/<preset> and copies the packages
# into the folder <into>, with their digests.
make_packages() {
  local root="$1" into="$2" preset
  for preset in package package-arm64 package-windows; do
    cmake --preset "$preset" -B "$root/$preset" -DTENSOR3D_PAGE="$page" >/dev/null
    cmake --build "$root/$preset" --parallel 2
    (cd "$root/$preset" && cpack >/dev/null)
  done
  scripts/sort-zip.py "$root"/package-windows/tensor3d-*-win64.zip
  rm -rf "$into"
  mkdir -p "$into"
  cp "$root"/package/tensor3d_*_amd64.deb "$root"/package-arm64/tensor3d_*_arm64.deb \
    "$root"/package-windows/tensor3d-*-win64.zip "$into/"
  scripts/package-python.sh "$root/package-python" "$into" >/dev/null
  (cd "$into" && sha256sum -- *.deb *.zip >SHA256SUMS)
}

make_packages build dist
status=0
scripts/test-packages.sh dist || status=$?

# The same commit built again, in folders of its own, gives the same bytes.
rebuild=build/rebuild
rm -rf "$rebuild"
make_packages "$rebuild" "$rebuild/dist"
if cmp -s dist/SHA256SUMS "$rebuild/dist/SHA256SUMS"; then
  echo "reproducible: a second build gives the same bytes"
  cat dist/SHA256SUMS
else
  echo "FAILED: a second build of the packages differs:" >&2
  diff dist/SHA256SUMS "$rebuild/dist/SHA256SUMS" >&2
  status=1
fi
exit "$status"

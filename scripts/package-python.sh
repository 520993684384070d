#!/usr/bin/env bash
# Makes the Debian package python3-tensor3d, the Python module over the
# libraries of tensor3d-lote, for Debian 12's Python 3.11 and numpy:
#   scripts/package-python.sh [BUILD [INTO]]
# builds in the folder BUILD (default build/package-python) and leaves
# python3-tensor3d_<version>_amd64.deb in INTO (default dist). Every time
# stamp in it is SOURCE_DATE_EPOCH (default: the last commit's), so that a
# rebuild gives the same bytes. scripts/package.sh calls it; the package is
# checked by scripts/test-packages.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root="${1:-build/package-python}"
into="${2:-dist}"
SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}"
export SOURCE_DATE_EPOCH
version="$(sed -n 's/^project(tensor3d VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
package=python3-tensor3d

# The libraries, hardened as the programs' package is.
cmake -S . -B "$root/libraries" -DCMAKE_BUILD_TYPE=Release -DTENSOR3D_TESTS=OFF \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DCMAKE_CXX_FLAGS=-D_FORTIFY_SOURCE=2 >/dev/null
cmake --build "$root/libraries" --target tensor3d_batch_command --parallel 2 >/dev/null

# The module, built by Debian's pip offline against Debian's pybind11.
rm -rf "$root/wheel" "$root/stage" "$root/shlibs" python/build python/tensor3d.egg-info
TENSOR3D_BUILD="$PWD/$root/libraries" CFLAGS=-D_FORTIFY_SOURCE=2 LDFLAGS=-Wl,-z,relro,-z,now \
  /usr/bin/python3 -m pip wheel --no-build-isolation --no-index --no-deps --quiet \
  -w "$root/wheel" ./python
rm -rf python/build python/tensor3d.egg-info

stage="$root/stage"
site="$stage/usr/lib/python3/dist-packages"
doc="$stage/usr/share/doc/$package"
mkdir -p "$site" "$doc" "$stage/DEBIAN"
# Only the package's folder: Debian's Python finds it in dist-packages.
/usr/bin/python3 - "$root"/wheel/tensor3d-*.whl "$site" <<'PYTHON'
import sys
import zipfile

with zipfile.ZipFile(sys.argv[1]) as wheel:
    wheel.extractall(sys.argv[2], [n for n in wheel.namelist() if n.startswith("tensor3d/")])
PYTHON
module=("$site"/tensor3d/_nucleo.cpython-*.so)
objcopy --strip-unneeded --remove-section=.comment --remove-section=.note "${module[0]}"
cp packaging/debian/copyright "$doc/copyright"
mkdir -p "$stage/usr/share/lintian/overrides"
cp "packaging/debian/$package.lintian-overrides" "$stage/usr/share/lintian/overrides/$package"
gzip -9nc "packaging/debian/$package.changelog" >"$doc/changelog.gz"

# The libraries the module links, as dpkg-shlibdeps names their packages.
mkdir -p "$root/shlibs/debian"
printf 'Source: tensor3d\n\nPackage: %s\nArchitecture: any\n' "$package" >"$root/shlibs/debian/control"
shlibs="$(cd "$root/shlibs" && dpkg-shlibdeps -O -e "$OLDPWD/${module[0]}" 2>/dev/null |
  sed -n 's/^shlibs:Depends=//p')"
python="$(/usr/bin/python3 -c 'import sys; print(f"{sys.version_info[0]}.{sys.version_info[1]}")')"
next="${python%.*}.$((${python#*.} + 1))"
# pybind11 reaches numpy's C interface when the module is imported: the
# numpy of the same interface.
numpyAbi="$(dpkg-query -W -f='${Provides}' python3-numpy | grep -o 'python3-numpy-abi[0-9]*')"

cat >"$stage/DEBIAN/control" <<CONTROL
Package: $package
Source: tensor3d
Version: $version
Architecture: $(dpkg --print-architecture)
Maintainer: tensor3d maintainers <maintainers@users.noreply.c-seed-55b59b7d.example>
Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)
Depends: $shlibs, python3 (>= $python~), python3 (<< $next), python3-numpy, $numpyAbi
Suggests: python3-dask, python3-distributed, python3-pandas
Section: python
Priority: optional
Description: stress and strain tensors in Python, by the analysis of tensor3d-lote
 The module tensor3d gives the principal values and directions, the largest
 shear, von Mises' and Tresca's equivalent stresses, the equivalent strain
 and the safety factors of seven failure criteria of numpy arrays of
 symmetric 3x3 tensors, on several threads and without copying the arrays.
 It reads and writes the tables of the batch program tensor3d-lote byte for
 byte, with its messages in Spanish; tensor3d.dask analyses Dask arrays,
 DataFrames and many tables on a cluster.
CONTROL

find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
mkdir -p "$into"
dpkg-deb --root-owner-group -Zxz --build "$stage" "$into/${package}_${version}_$(dpkg --print-architecture).deb" >/dev/null
echo "$into/${package}_${version}_$(dpkg --print-architecture).deb"

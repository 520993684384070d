#!/usr/bin/env bash
# Installs the Debian packages that one part of the test command needs: each
# mode names every tool that the builds and checks of its script run, and
# nothing they do not run. Without a mode, every mode's packages. As root it
# installs what is missing; otherwise it names the command to run.
#   --native   scripts/test-native.sh, scripts/run-example.sh, scripts/draw-example.sh
#   --lint     scripts/lint.sh
#   --windows  scripts/test-windows.sh
#   --arm64    scripts/test-arm64.sh
#   --fuzz     scripts/fuzz.sh
#   --package  scripts/package.sh and scripts/test-packages.sh
#   --web      scripts/test-web.sh
#   --page     scripts/test-page.sh
#   --python   scripts/test-python.sh
set -euo pipefail

# The end-to-end cases of the picture program check each picture with xmllint,
# render it with rsvg-convert and look at the rendering with python3; the
# Windows leg runs the same cases, and builds GoogleTest from the sources that
# libgtest-dev installs; so does the AArch64 leg, which runs its tests under
# the user-mode emulator and compares its programs with the native ones on the
# generated corpus. The batch program's accuracy test compares with numpy on
# every leg that runs the program; its benchmark, run small by the native leg,
# times pandas and /usr/bin/time; its native leg injects a read error
# with strace. The fuzz targets need clang with its fuzzing and
# sanitizer runtimes, and the C++ library headers that g++ brings; the page's
# share-link decoder is fuzzed under node. Making the
# Debian package calls file and dpkg-shlibdeps (CPack's dependency list); its
# checks run lintian, man, the Windows programs under wine and the arm64
# package's under qemu-aarch64, and python3 sorts the ZIP; the Python module's
# package is built by pip against pybind11 and numpy, which its check imports;
# the HTML manual
# comes from cmark-gfm. The
# WebAssembly build needs emscripten and node, and esbuild and zopfli for the
# page it builds too; its checks compare with the native build, check pictures as the
# picture's own cases do and lint the sources that only that build compiles.
# The packages carry the page, which emscripten, esbuild and zopfli build. The page's
# tests build the page likewise, run the native programs, node with npm for the
# pinned browser driver, and the browser; pdflatex compiles the worked
# solution the page copies as LaTeX. The file-system situations run a
# person without rights through setpriv (util-linux), natively and under node,
# and inject failing reads with strace (natively and under the AArch64
# emulator).
# The Python module is built by Debian's pip and setuptools against pybind11
# and numpy, in a virtual environment (python3-venv) that sees the system's
# packages; its tests run pytest, pandas and a local Dask cluster, and compare
# with the batch program, which cmake and g++ build; scripts/lint.sh checks
# its glue against the headers of Python and pybind11.
declare -A modes=(
  [native]="cmake g++ make libgtest-dev libxml2-utils librsvg2-bin python3 util-linux strace python3-numpy python3-pandas time"
  [lint]="cmake g++ make libgtest-dev clang-format clang-tidy python3 python3-dev pybind11-dev"
  [windows]="cmake make libgtest-dev g++-mingw-w64-x86-64 wine libxml2-utils librsvg2-bin python3 python3-numpy"
  [arm64]="cmake g++ make libgtest-dev g++-aarch64-linux-gnu qemu-user libxml2-utils librsvg2-bin python3 python3-numpy strace"
  [fuzz]="cmake g++ make clang-14 libclang-rt-14-dev nodejs"
  [package]="cmake g++ make libgtest-dev g++-mingw-w64-x86-64 g++-aarch64-linux-gnu qemu-user wine file dpkg-dev lintian man-db cmark-gfm emscripten esbuild zopfli python3 python3-dev python3-pip python3-setuptools python3-pybind11 pybind11-dev python3-numpy"
  [web]="cmake g++ make libgtest-dev emscripten esbuild zopfli nodejs python3 python3-numpy librsvg2-bin libxml2-utils clang-tidy util-linux strace"
  [page]="cmake g++ make libgtest-dev emscripten esbuild zopfli nodejs chromium texlive-latex-base"
  [python]="cmake g++ make python3 python3-dev python3-venv python3-pip python3-setuptools python3-pybind11 pybind11-dev python3-numpy python3-pandas python3-pytest python3-dask python3-distributed"
)

if [[ $# -eq 0 ]]; then
  read -r -a packages <<<"${modes[*]}"
else
  mode="${1#--}"
  if [[ -z "${modes[$mode]:-}" ]]; then
    echo "usage: $0 [$(printf -- '--%s ' "${!modes[@]}" | sed 's/ $//; s/ / | /g')]" >&2
    exit 2
  fi
  read -r -a packages <<<"${modes[$mode]}"
fi

# The page's tests install their pinned browser driver with npm. Debian's
# nodejs leaves npm to a package of its own, while a node that brings its own
# npm conflicts with that package: npm is asked for only where it is missing.
if [[ -z "${mode:-}" || "$mode" == page ]] && ! command -v npm >/dev/null; then
  packages+=(npm)
fi

missing=()
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null

#!/usr/bin/env bash
# Installs the Debian packages that building and testing need (--native: the
# native build only; --fuzz: the fuzz build only; --lint: the format and lint
# checks; --package: the packages and their checks; --web: the WebAssembly
# build and its checks; --page: the page and its browser tests). As root it
# installs what is missing; otherwise it names the command to run.
set -euo pipefail

packages=(cmake g++ make libgtest-dev g++-mingw-w64-x86-64 wine clang-format clang-tidy clang-14 libclang-rt-14-dev
  emscripten nodejs chromium)
case "${1:-}" in
  --native) packages=(cmake g++ make libgtest-dev) ;;
  --lint) packages=(cmake g++ make libgtest-dev clang-format clang-tidy) ;;
  # The fuzz targets need clang with its fuzzing and sanitizer runtimes (and
  # the C++ library headers that g++ brings).
  --fuzz) packages=(cmake g++ make clang-14 libclang-rt-14-dev) ;;
  # Both packages and their checks: the Debian tools (shared library
  # dependencies, lintian, man), the Markdown converter for the HTML manual,
  # MinGW-w64 and wine, the test build whose reports are the reference, and
  # emscripten for the page the packages carry.
  --package) packages=(cmake g++ make libgtest-dev g++-mingw-w64-x86-64 wine dpkg-dev file
    lintian man-db cmark-gfm emscripten) ;;
  # The WebAssembly build needs emscripten and node; its checks compare with
  # the native build, check pictures as the picture's own cases do and lint
  # the sources only that build compiles.
  --web) packages=(cmake g++ make libgtest-dev emscripten nodejs python3 librsvg2-bin
    libxml2-utils clang-tidy) ;;
  # The page (emscripten), the native programs its tests compare with, node
  # with npm for the pinned browser driver, and the browser.
  --page) packages=(cmake g++ make libgtest-dev emscripten nodejs chromium) ;;
esac

missing=()
for package in "${packages[@]}"; do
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

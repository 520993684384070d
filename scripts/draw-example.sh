#!/usr/bin/env bash
# Builds tensor3d-mohr and draws the picture of a bundled example problem into
# docs/, where the README shows it.
# Usage: scripts/draw-example.sh [examples/<problem>.txt]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --native

cmake --preset release >/dev/null
cmake --build --preset release --target tensor3d-mohr >/dev/null

problem="${1:-examples/esfuerzos_con_conversion.txt}"
build/release/tools/tensor3d-mohr -o "docs/$(basename "${problem%.*}").svg" "$problem"

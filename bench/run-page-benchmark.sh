#!/usr/bin/env bash
# Builds tensor3d.html and measures it in headless Chromium
# (bench/page-benchmark.js): the main thread's median work per keystroke for
# the largest problem, with the report and with the picture in view (and,
# for comparison, per paste of the whole text), the median time from loading
# the page from file:// to its first result, and its size, each with its
# goal (8 ms, 300 ms, 250 KB).
#
# Usage: bench/run-page-benchmark.sh
#   EDITS  input events timed (default 300)
#   LOADS  page loads timed (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/page-prerequisites.sh
node bench/page-benchmark.js

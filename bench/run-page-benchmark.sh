#!/usr/bin/env bash
# Builds tensor3d.html and measures it in headless Chromium
# (bench/page-benchmark.js): the median time from an input event to the
# updated report and picture for the largest problem, the median time from
# loading the page from file:// to its first result, and its size, each with
# its goal (16 ms, 300 ms, 300 KB).
#
# Usage: bench/run-page-benchmark.sh
#   EDITS  input events timed (default 300)
#   LOADS  page loads timed (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/page-prerequisites.sh
node bench/page-benchmark.js

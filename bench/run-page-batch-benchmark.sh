#!/usr/bin/env bash
# Builds tensor3d.html and measures its "Lote" part in headless Chromium on a
# table of a million rows (bench/page-batch-benchmark.js): the longest task
# of the page's main thread while the table runs (goal: under 50 ms) and the
# run's time.
#
# Usage: bench/run-page-batch-benchmark.sh
#   ROWS  rows of the table (default 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/page-prerequisites.sh
node bench/page-batch-benchmark.js

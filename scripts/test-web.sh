#!/usr/bin/env bash
# The WebAssembly build (preset web) and its checks: the end-to-end cases of
# tensor3d, tensor3d-mohr and tensor3d-lote run by the node programs, and the
# batch program's accuracy test under node; the number texts under
# node, against the native build's; a seeded corpus of generated problems
# analysed by the engine module and by the native programs, byte for byte;
# the engine's structured result (tests/web/engine_result_test.js), its
# failure criteria against tensor3d-mohr's (engine_criteria_test.js) and its
# table entry against tensor3d-lote (tests/web/engine_table_test.js); and the
# same corpus against an engine built without flushing denormals to zero,
# which must differ. Installs what is missing first.
#
# Usage: scripts/test-web.sh [corpus size]   (2000 problems unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --web
count="${1:-2000}"
seed=20251212
# emcc loads its JavaScript tools' modules from Debian's folder for them.
export NODE_PATH=/usr/share/nodejs

cmake --preset release >/dev/null
cmake --build --preset release --target tensor3d tensor3d-mohr tensor3d-lote textio_number_text_check
cmake --preset web >/dev/null
cmake --build --preset web
native=build/release/tools
web=build/web/web

failures=()
fail() {
  echo "FAILED: $*" >&2
  failures+=("$*")
}

# The sources only this build compiles, linted with its compile commands and
# its target's own headers (the binding layer's among them).
mapfile -t webSources < <(git ls-files 'web/*.cpp' 'platform/web/*.cpp' '*_web.cpp')
sysroot=/usr/share/emscripten/cache/sysroot
clang-tidy -p build/web --quiet --warnings-as-errors='*' \
  --extra-arg-before=--target=wasm32-unknown-emscripten --extra-arg-before=--sysroot="$sysroot" \
  --extra-arg=-nostdinc++ --extra-arg=-isystem"$sysroot/include/c++/v1" \
  --extra-arg=-D_LIBCPP_ABI_VERSION=2 "${webSources[@]}" 2>/dev/null ||
  fail "clang-tidy findings in the WebAssembly build's sources"

# Each runner exits 0 when the case passed, 77 when it cannot run here.
run_cases() {
  local runner="$1" program="$2" folder="$3" passed=0 skipped=0 case status
  for case in "$folder"/*/; do
    status=0
    bash "$runner" posix "$case" -- node "$program" >/dev/null || status=$?
    case "$status" in
      0) passed=$((passed + 1)) ;;
      77) skipped=$((skipped + 1)) ;;
      *) fail "end-to-end case $case under node" ;;
    esac
  done
  echo "end-to-end cases of $folder under node: $passed passed, $skipped skipped"
}
run_cases tests/driver/run_case.sh "$web/tensor3d.js" tests/driver/cases
run_cases tests/mohr/run_mohr_case.sh "$web/tensor3d-mohr.js" tests/mohr/cases
run_cases tests/batch/run_batch_case.sh "$web/tensor3d-lote.js" tests/batch/cases
# The batch program's principal values under node, against numpy as natively.
/usr/bin/python3 tests/batch/accuracy_test.py 20261213 100 -- node "$web/tensor3d-lote.js" >/dev/null ||
  fail "the batch program's accuracy under node"

# Links, pipes, devices, unwritable files and folders, long names and a full
# disk, and interrupts at random moments, as natively.
bash tests/files/file_situations.sh posix node "$web/tensor3d.js" -- node "$web/tensor3d-mohr.js" ||
  fail "file situations under node"
bash tests/files/interrupted_outputs.sh 20 20261213 1500 examples/esfuerzos.txt 1 p.svg \
  "-o OUTPUT DATA" node "$web/tensor3d-mohr.js" ||
  fail "interrupted pictures under node"

# The number texts: every check passes on both builds, with the same digest.
nativeTexts="$(build/release/tests/textio_number_text_check)" || fail "number texts, native"
webTexts="$(node build/web/tests/web/number_text_check.js)" || fail "number texts under node"
echo "number texts, native: ${nativeTexts//$'\n'/; }"
echo "number texts, node:   ${webTexts//$'\n'/; }"
[[ "$nativeTexts" == "$webTexts" ]] || fail "the number texts differ between the builds"

# Short names: the programs refuse a file name longer than 50 characters.
corpus="$(mktemp -d /tmp/t3dw.XXXXXX)"
trap 'rm -rf "$corpus"' EXIT
python3 tests/web/make_corpus.py "$seed" "$count" "$corpus"
tests/web/run_native_corpus.sh "$native/tensor3d" "$native/tensor3d-mohr" "$corpus"
node tests/web/compare_corpus.js "$web/tensor3d-engine.js" "$corpus" ||
  fail "the engine differs from the native programs on the corpus"
node tests/web/engine_result_test.js "$web/tensor3d-engine.js" ||
  fail "the engine's structured result"
node tests/web/same_engine_binary.js "$web/tensor3d-engine.js" "$web/tensor3d-page-engine.wasm" ||
  fail "the page's engine is not the tested one"
node tests/web/engine_table_test.js "$web/tensor3d-engine.js" "$native/tensor3d-lote" ||
  fail "the engine's table entry against tensor3d-lote"
node tests/web/engine_criteria_test.js "$web/tensor3d-engine.js" "$native/tensor3d-mohr" examples ||
  fail "the engine's failure criteria against tensor3d-mohr's"

# Without the flushing the corpus must tell: it reaches denormals.
cmake --preset web -B build/web-no-flush -DTENSOR3D_WEB_FLUSH_TO_ZERO=OFF >/dev/null
cmake --build build/web-no-flush --parallel 2 --target tensor3d-engine
status=0
node tests/web/compare_corpus.js build/web-no-flush/web/tensor3d-engine.js "$corpus" || status=$?
case "$status" in
  1) echo "as it must, the engine built without flushing denormals differs" ;;
  0) fail "the engine built without flushing denormals gives the native bytes: the corpus reaches no denormal" ;;
  *) fail "the engine built without flushing denormals did not run" ;;
esac

if [[ ${#failures[@]} -gt 0 ]]; then
  printf 'web checks failed: %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "web checks passed"

#!/usr/bin/env bash
# Runs each fuzz target for the given number of seconds (default 60): the
# libFuzzer targets of the fuzz preset on a fresh copy of their seed corpus,
# and share_link, the page's share-link decoder under node. Names after the
# seconds run only those targets. Fails when a target finds a crash, a hang,
# a sanitizer report or a memory blow-up, or the decoder a wrong answer; the
# input that caused it is left in build/fuzz/findings/<target>/.
#   scripts/fuzz.sh [SECONDS [run | free_form_reader | mohr_picture | batch_table | share_link]...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[[ $# -eq 0 ]] && targets=(run free_form_reader mohr_picture batch_table share_link)
scripts/install-deps.sh --fuzz

status=0
libfuzzer_targets=()
for name in "${targets[@]}"; do
  case "$name" in
    share_link)
      echo "== fuzz_share_link for ${seconds}s"
      if ! node tests/fuzz/fuzz_share_link.mjs "$seconds"; then
        status=1
      fi
      ;;
    run | free_form_reader | mohr_picture | batch_table) libfuzzer_targets+=("$name") ;;
    *)
      echo "unknown fuzz target: $name" >&2
      exit 2
      ;;
  esac
done
[[ ${#libfuzzer_targets[@]} -eq 0 ]] && exit "$status"

cmake --preset fuzz
cmake --build --preset fuzz

# The longest input tried: four read blocks of the record reader, so that
# records and values run over block boundaries and past the longest value;
# for the batch tables, the fuzz preset's small blocks make that many blocks
# and rows past the longest row.
declare -A maxLength=([run]=16384 [free_form_reader]=16384 [mohr_picture]=16384 [batch_table]=16384)
# The picture program reads the same data files as the run.
declare -A seeds=([run]=run [free_form_reader]=free_form_reader [mohr_picture]=run
  [batch_table]=batch_table)
declare -A dictionaries=([run]=free_form [free_form_reader]=free_form [mohr_picture]=free_form
  [batch_table]=batch_table)
work=build/fuzz/findings
for name in "${libfuzzer_targets[@]}"; do
  corpus="$work/$name/corpus"
  rm -rf "${work:?}/$name"
  mkdir -p "$corpus"
  cp tests/fuzz/corpus/"${seeds[$name]}"/* "$corpus"/
  echo "== fuzz_$name for ${seconds}s"
  # -close_fd_mask=3: the run's diagnostics and pause messages would drown
  # the fuzzer's own output; sanitizer reports still reach the terminal.
  if ! build/fuzz/tests/fuzz/fuzz_"$name" "$corpus" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len="${maxLength[$name]}" -dict=tests/fuzz/"${dictionaries[$name]}".dict \
      -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$work/$name/"; then
    echo "fuzz_$name failed; reproduce with: build/fuzz/tests/fuzz/fuzz_$name <input in $work/$name/>" >&2
    status=1
  fi
done
exit "$status"

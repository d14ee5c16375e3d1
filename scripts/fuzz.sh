#!/usr/bin/env bash
# The long fuzz campaign over the targets of tests/fuzz (libFuzzer, with the
# address and undefined-behaviour sanitizers), one target after the other.
#
#   scripts/fuzz.sh [minutes per target] [target ...]
#
# Targets: receive map_cache ini skin (all when none is named); 10 minutes each
# when no time is given. Environment:
#   FUZZ_WORKERS  processes per target (default: all cores but one)
#   FUZZ_RUNS     inputs per worker instead of a time limit
# Each input may take at most 2 s and 2 GiB. New inputs are kept in
# build-fuzz/campaign/<target>/corpus; at the end those that reach code the
# checked-in corpus does not are merged into tests/fuzz/corpus/<target>
# (review and commit them).
# Crashes land in build-fuzz/campaign/<target>/ as crash-*, timeout-*, oom-*.
# The figures (inputs, time, corpus size, peak memory) go to
# build-fuzz/campaign/summary.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
minutes=${1:-10}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(receive map_cache ini skin)
workers=${FUZZ_WORKERS:-$(( $(nproc) > 1 ? $(nproc) - 1 : 1 ))}

bash scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DOV_FUZZ=ON \
  -DOV_TESTS=OFF -DOV_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzzers

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1

campaign=$root/build-fuzz/campaign
mkdir -p "$campaign"
summary=$campaign/summary.txt
status=0
for t in "${targets[@]}"; do
  bin=$root/build-fuzz/tests/fuzz/fuzz_$t
  seeds=$root/tests/fuzz/corpus/$t
  dir=$campaign/$t
  rm -rf "$dir"
  mkdir -p "$dir/corpus"
  limit=(-max_total_time=$(( minutes * 60 )))
  [ -z "${FUZZ_RUNS:-}" ] || limit=(-runs="$FUZZ_RUNS")
  echo "== $t: $workers workers, ${FUZZ_RUNS:+$FUZZ_RUNS inputs each}${FUZZ_RUNS:-$minutes minutes}"
  start=$(date +%s)
  (cd "$dir" && "$bin" -jobs="$workers" -workers="$workers" "${limit[@]}" -timeout=2 -rss_limit_mb=2048 \
     -dict="$root/tests/fuzz/$t.dict" -artifact_prefix="$dir/" -print_final_stats=1 \
     "$dir/corpus" "$seeds" >/dev/null 2>&1) || true
  seconds=$(( $(date +%s) - start ))
  # Each worker's log ends with its count of inputs and its peak memory.
  inputs=$(cat "$dir"/fuzz-*.log 2>/dev/null | sed -n 's/^stat::number_of_executed_units: *//p' |
           awk '{s += $1} END {print s + 0}')
  peak=$(cat "$dir"/fuzz-*.log 2>/dev/null | sed -n 's/^stat::peak_rss_mb: *//p' |
         awk '$1 > m {m = $1} END {print m + 0}')
  found=$(find "$dir" -maxdepth 1 \( -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' -o -name 'leak-*' \) | wc -l)
  units=$(find "$dir/corpus" -type f | wc -l)
  # Keep what reaches new code (edges only, not new hit counts: the corpus is
  # replayed by every test run and should stay small).
  (cd "$dir" && "$bin" -merge=1 -use_counters=0 -use_value_profile=0 "$seeds" "$dir/corpus" >/dev/null 2>&1) || true
  line="$t: $inputs inputs in ${seconds} s with $workers workers; corpus $units new + $(ls "$seeds" | wc -l) kept;"
  line+=" peak ${peak} MB per worker; $found crash/timeout/oom/leak inputs"
  echo "$line" | tee -a "$summary"
  [ "$found" -eq 0 ] || status=1
done
exit "$status"

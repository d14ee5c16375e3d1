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
# Each input may take 2 GiB. An input that takes 2 s or more is kept as
# slow-unit-* and timed again alone at the end (on a loaded machine a worker
# can be held up for seconds, so the wall clock of the run is no verdict); an
# input that takes 20 s ends its worker as a hang. New inputs are kept in
# build-fuzz/campaign/<target>/corpus; at the end those that reach code the
# checked-in corpus does not are merged into tests/fuzz/corpus/<target>
# (review and commit them).
# Crashes land in build-fuzz/campaign/<target>/ as crash-*, timeout-*, oom-*,
# leak-*.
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
# Two frames of each allocation's stack: the frames past an allocation made in
# Qt or the C++ library (built without frame pointers) are whatever the stack
# holds, so with more every allocation keeps a stack of its own and the
# sanitizer's record of them grows by some 4 MB every thousand inputs until the
# memory limit ends the worker. A finding's own stack is complete; run its
# input again without this to see where its memory was allocated and freed.
# The allocator gives freed memory back to the system twice a second and holds
# at most 16 MB of freed blocks for use-after-free checks: with its defaults a
# receive worker's memory was twice as high after its first 9,000 inputs
# (815 MB against 429 MB) and kept rising towards the limit, and with 64 MB
# eight receive workers ran a tenth slower, recycling large blocks the system
# then had to unmap.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:malloc_context_size=2:allocator_release_to_os_interval_ms=500:quarantine_size_mb=16
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1

campaign=$root/build-fuzz/campaign
mkdir -p "$campaign"
summary=$campaign/summary.txt
status=0
for t in "${targets[@]}"; do
  seeds=$root/tests/fuzz/corpus/$t
  dir=$campaign/$t
  rm -rf "$dir"
  mkdir -p "$dir/corpus"
  # The campaign runs its own copy: a rebuild meanwhile does not change it.
  cp "$root/build-fuzz/tests/fuzz/fuzz_$t" "$dir/"
  bin=$dir/fuzz_$t
  limit=(-max_total_time=$(( minutes * 60 )))
  [ -z "${FUZZ_RUNS:-}" ] || limit=(-runs="$FUZZ_RUNS")
  what="$minutes minutes"
  [ -z "${FUZZ_RUNS:-}" ] || what="$FUZZ_RUNS inputs"
  echo "== $t: $workers workers, $what each"
  start=$(date +%s)
  # The workers take up each other's new inputs every 10 s instead of every
  # second: each look lists and checks every input in the corpus folder, which
  # cost a receive worker 3% of its time at 5,000 inputs and grows with them.
  (cd "$dir" && "$bin" -jobs="$workers" -workers="$workers" "${limit[@]}" -reload=10 -timeout=20 -report_slow_units=2 \
     -rss_limit_mb=2048 -dict="$root/tests/fuzz/$t.dict" -artifact_prefix="$dir/" -print_final_stats=1 \
     "$dir/corpus" "$seeds" >/dev/null 2>&1) || true
  seconds=$(( $(date +%s) - start ))
  # Each worker's log ends with its count of inputs and its peak memory.
  inputs=$(cat "$dir"/fuzz-*.log 2>/dev/null | sed -n 's/^stat::number_of_executed_units: *//p' |
           awk '{s += $1} END {print s + 0}')
  peak=$(cat "$dir"/fuzz-*.log 2>/dev/null | sed -n 's/^stat::peak_rss_mb: *//p' |
         awk '$1 > m {m = $1} END {print m + 0}')
  found=$(find "$dir" -maxdepth 1 \( -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' -o -name 'leak-*' \) | wc -l)
  units=$(find "$dir/corpus" -type f | wc -l)
  slowest=$(cat "$dir"/fuzz-*.log 2>/dev/null | sed -n 's/^stat::slowest_unit_time_sec: *//p' |
            awk '$1 > m {m = $1} END {print m + 0}')
  # The slow inputs timed alone, three runs each, the best run counting.
  slow=0 retimed=0
  for unit in "$dir"/slow-unit-*; do
    [ -e "$unit" ] || continue
    slow=$(( slow + 1 ))
    # One process a run: libFuzzer's "Executed ... in N ms" is the time of
    # all the runs it was asked for, not of one.
    ms=$(for run in 1 2 3; do "$bin" -runs=1 "$unit" 2>&1; done |
         sed -n 's/^Executed .* in \([0-9]*\) ms$/\1/p' | sort -n | head -1)
    [ "${ms:-0}" -le "$retimed" ] || retimed=$ms
    [ "${ms:-0}" -lt 2000 ] || found=$(( found + 1 ))
  done
  # Keep what reaches new code (edges only, not new hit counts: the corpus is
  # replayed by every test run and should stay small).
  (cd "$dir" && "$bin" -merge=1 -use_counters=0 -use_value_profile=0 "$seeds" "$dir/corpus" >/dev/null 2>&1) || true
  line="$t: $inputs inputs in ${seconds} s with $workers workers; corpus $units new + $(ls "$seeds" | wc -l) kept;"
  line+=" peak ${peak} MB per worker; slowest input ${slowest} s in the run ($slow kept, alone at most"
  line+=" ${retimed} ms); $found crash/timeout/oom/leak/slow inputs"
  echo "$line" | tee -a "$summary"
  [ "$found" -eq 0 ] || status=1
done
exit "$status"

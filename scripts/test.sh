#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
# Let ccache reuse objects across clones in other folders (CI builds a fresh clone).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# Line tables are all the sanitizers' reports need; full debug information
# doubled the objects and the link of every test program.
# A warning of either build fails the command.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DOV_SANITIZE=ON -DOV_BENCH=ON \
  -DOV_WERROR=ON >/dev/null
cmake --build build-test -j "$jobs"
# The fuzz targets: a clang build of their own, made when clang is there. Each
# replays its seed corpus and then runs a fixed number of inputs.
fuzz=0
if command -v clang++ >/dev/null; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_CXX_COMPILER=clang++ -DOV_FUZZ=ON \
    -DOV_TESTS=OFF -DOV_BENCH=OFF -DOV_WERROR=ON >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzzers
  fuzz=1
fi
status=0
# Tests that need a real window run under a virtual display.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build-test --output-on-failure -j "$jobs" || status=1
else
  ctest --test-dir build-test --output-on-failure -j "$jobs" || status=1
fi
if [ "$fuzz" = 1 ]; then
  ctest --test-dir build-fuzz --output-on-failure -j "$jobs" || status=1
fi
exit "$status"

#!/usr/bin/env bash
# Installs what is missing, builds the client and starts it with the local peer world.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOV_TESTS=OFF -DOV_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)"
app=build/app
peer_pid=
if [ -x "$app/testpeer" ]; then
  "$app/testpeer" --world --port 7234 &
  peer_pid=$!
  trap 'kill $peer_pid 2>/dev/null || true' EXIT
fi
"$app/ovclient"

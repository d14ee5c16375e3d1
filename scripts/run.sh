#!/usr/bin/env bash
# Installs what is missing, builds the client and starts it with the local world.
# The world is started only when nothing listens on its port yet; a world this
# script started ends once no client it started runs any more (a client that
# restarts itself, as the skin selector does, counts), one it found running is
# left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
# OV_RUN_APP names a program folder that is already built (the tests use it).
if [ -n "${OV_RUN_APP:-}" ]; then
  app="$OV_RUN_APP"
else
  bash scripts/install-deps.sh
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  echo "Building the client into build/ (the first build takes several minutes)..."
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOV_TESTS=OFF -DOV_BENCH=OFF >/dev/null
  cmake --build build -j "$(nproc)"
  app=build/app
fi
port="${OV_WORLD_PORT:-7234}"

# Whether something listens on 127.0.0.1:$port. ss asks without connecting;
# without it, a connection that bash opens and closes at once tells.
listening() {
  if command -v ss >/dev/null; then
    [ -n "$(ss -Hltn "sport = :$port" 2>/dev/null)" ]
  else
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null
  fi
}

if listening; then
  echo "Something already listens on 127.0.0.1:$port; the client will use it (no world started)."
elif [ -x "$app/testpeer" ]; then
  "$app/testpeer" --world --port "$port" &
  world_pid=$!
  # Only the world started here ends with this script.
  trap 'kill "$world_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do
    listening && break
    kill -0 "$world_pid" 2>/dev/null || { echo "The local world did not start." >&2; break; }
    sleep 0.1
  done
fi
# Every client this script starts, and every copy a client starts of itself,
# carries this mark in its environment; the script waits until none is left.
run_mark="OV_RUN_MARK=$$-$(date +%s%N)"
clients_running() {
  grep -lsqz -- "^$run_mark\$" /proc/[0-9]*/environ
}
status=0
env "$run_mark" "$app/ovclient" || status=$?
while clients_running; do
  sleep 1
done
exit "$status"

#!/usr/bin/env bash
# Measures the client standing still in the local world with the settings of a
# new install: its processor use (percent of one core) and resident memory,
# under a virtual display. Starts a world and a copy of the program folder of
# its own, drives the client into the game, lets it settle, then samples /proc.
# The drive rests once in the game: its own timer stops, so only the program
# is measured.
# Usage: scripts/measure_idle.sh [build folder (build-rel)] [seconds (20)]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-rel}"
seconds="${2:-20}"
[ -x "$build/app/ovclient" ] && [ -x "$build/app/testpeer" ] || {
  echo "build ovclient, testpeer and media in $build first" >&2
  exit 1
}
work=$(mktemp -d)
cp -r "$build/app" "$work/app"
rm -f "$work/app/data.ini" # the defaults of a new install
port=$((20000 + RANDOM % 20000))
cat >"$work/drive.txt" <<DRIVE
wait frmMainMenu
click frmMainMenu imgChangeIP
wait frmMenu picChangeIP
clear frmMenu txtPort
type frmMenu txtPort $port
click frmMenu imgChangeTcp
wait frmMainMenu
click frmMainMenu imgLogin
wait frmMenu picLogin
clear frmMenu txtLogin
type frmMenu txtLogin demo
clear frmMenu txtPassword
type frmMenu txtPassword demo
click frmMenu imgConnect
wait frmMenu picChars
click frmMenu imgChar1
click frmMenu imgUseChar
wait frmOV picScreen 60000
value frmOV lblGameName
rest
DRIVE

"$work/app/testpeer" --world --port "$port" --accounts "$work/accounts.txt" >"$work/world.log" 2>&1 &
world=$!
cleanup() {
  kill "$world" 2>/dev/null || true
  [ -n "${client:-}" ] && kill "$client" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

(cd "$work/app" && SDL_AUDIODRIVER=dummy OV_TEST_REPORT="$work/report.txt" OV_TEST_DRIVE="$work/drive.txt" \
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ./ovclient) >"$work/client.log" 2>&1 &
# The client itself, below xvfb-run.
for _ in $(seq 600); do
  for p in $(pgrep -x ovclient || true); do
    [ "$(readlink "/proc/$p/cwd" 2>/dev/null)" = "$work/app" ] && client=$p
  done
  [ -n "${client:-}" ] && grep -q "lblGameName" "$work/report.txt" 2>/dev/null && break
  sleep 0.1
done
[ -n "${client:-}" ] || { echo "the client did not start" >&2; cat "$work/client.log" >&2; exit 1; }
grep -q "lblGameName" "$work/report.txt" 2>/dev/null || { echo "the client did not reach the game" >&2; exit 1; }
sleep 5 # the map arrives and the first frames settle

ticks() { awk '{print $14 + $15}' "/proc/$client/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
w0=$(date +%s.%N)
if [ -n "${PERF_OUT:-}" ]; then # a profile of the same seconds, for finding where the time goes
  perf record --call-graph dwarf,16384 -o "$PERF_OUT" -p "$client" -- sleep "$seconds" >/dev/null 2>&1
else
  sleep "$seconds"
fi
t1=$(ticks)
w1=$(date +%s.%N)
rss=$(awk '/VmRSS/ {print $2}' "/proc/$client/status")
awk -v t="$((t1 - t0))" -v hz="$hz" -v w0="$w0" -v w1="$w1" -v rss="$rss" 'BEGIN {
  printf "cpu_percent_of_one_core=%.1f over %.1f s\nresident_mb=%.1f\n", 100 * t / hz / (w1 - w0), w1 - w0, rss / 1024
}'

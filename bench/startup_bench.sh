#!/usr/bin/env bash
# Start-up benchmark of the real game under Xvfb: milliseconds from process start to the
# first presented frame (median of N runs), and peak resident memory of the running game
# before any level is loaded.
#   bench/startup_bench.sh [GAME_DIR] [RUNS]
set -u
here=$(cd "$(dirname "$0")" && pwd)
game_dir=$(cd "${1:-$here/../build/game}" && pwd)
runs=${2:-10}
work=$(mktemp -d /tmp/dustrunner-startup-XXXXXX)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -shared -fPIC -o "$work/first_frame_probe.so" "$here/first_frame_probe.c" -ldl || exit 1
cp -r "$game_dir/." "$work/game/" 2>/dev/null || { mkdir -p "$work/game" && cp -r "$game_dir/." "$work/game/"; }
rm -f "$work/game/Config.txt"

for n in $(seq 91 140); do
  [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for i in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  export DISPLAY=":$n"
  break
done

times=()
peak_kb=0
for run in $(seq 1 "$runs"); do
  rm -f "$work/frame.txt"
  start=$(date +%s%N)
  (cd "$work/game" && DUSTRUNNER_FIRST_FRAME_FILE="$work/frame.txt" LD_PRELOAD="$work/first_frame_probe.so" \
    exec ./Dustrunner >/dev/null 2>&1) &
  pid=$!
  for i in $(seq 1 200); do [ -s "$work/frame.txt" ] && break; sleep 0.02; done
  if [ -s "$work/frame.txt" ]; then
    times+=($(( ($(cat "$work/frame.txt") - start) / 1000000 )))
  fi
  # Let the title scene settle, then read the peak resident set of the game process.
  sleep 1
  game_pid=$(pgrep -P "$pid" Dustrunner || echo "$pid")
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$game_pid/status" 2>/dev/null || echo 0)
  [ "${hwm:-0}" -gt "$peak_kb" ] && peak_kb=$hwm
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
done

if [ "${#times[@]}" -eq 0 ]; then
  echo "no frame was presented"
  exit 1
fi
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$(( ${#sorted[@]} / 2 ))]}
echo "first presented frame: median ${median} ms over ${#times[@]} runs (all: ${times[*]})"
echo "peak resident memory before any level: $((peak_kb / 1024)) MB"

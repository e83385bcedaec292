#!/usr/bin/env bash
# Screenshots of the title screen as a player sees it: the shipped game in an OpenGL window under
# Xvfb, the intro skipped with Escape, then one shot every STEP seconds over a full turn of the
# title camera (36 s) once the letterbox has opened, at each window size given. The camera turns
# 10 degrees a second, so a shot's file name carries its time since the menu opened and the
# camera's rough heading.
#
# Usage: tools/title_shots.sh GAME_DIR OUT_DIR [STEP] [SIZE...]
#        (default step 3 s, sizes 1280x720 and 1024x768; shadows on)
#        HARNESS_DISPLAYS="FIRST-LAST" picks the Xvfb displays to try (default 91-140).
set -euo pipefail

game_dir=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
step=${3:-3}
shift $(($# < 3 ? $# : 3))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1280x720 1024x768)

work=$(mktemp -d /tmp/dustrunner-title-XXXXXX)
xvfb_pid=""
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

for size in "${sizes[@]}"; do
  display=""
  range=${HARNESS_DISPLAYS:-91-140}
  for n in $(seq "${range%-*}" "${range#*-}"); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    display=":$n"
    break
  done
  [ -n "$display" ] || { echo "cannot start Xvfb" >&2; exit 1; }
  rm -rf "$work/game"
  cp -r "$game_dir" "$work/game"
  printf 'DriverType: OpenGL\nWindowSize: %s\nAntiAlias: Off\nShadows: On\nFullScreen: Off\nMusic: Off\n' \
    "$size" >"$work/game/Config.txt"
  (cd "$work/game" && DISPLAY="$display" exec ./Dustrunner >/dev/null 2>&1) &
  game_pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(DISPLAY="$display" xdotool search --name '^Dustrunner!$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "no game window" >&2; exit 1; }
  DISPLAY="$display" xdotool windowfocus "$window" 2>/dev/null || true
  sleep 1
  # Held a while: a press and release between two frames would not be seen.
  DISPLAY="$display" xdotool keydown --window "$window" Escape
  sleep 0.4
  DISPLAY="$display" xdotool keyup --window "$window" Escape
  # The title fades in over five seconds, then the letterbox opens over two.
  sleep 7.5
  for t in $(seq 0 "$step" 39); do
    heading=$(((t + 7) * 10 % 360))
    DISPLAY="$display" import -window root "$out/title_${size}_t$(printf %02d "$t")_h$(printf %03d "$heading").png"
    sleep "$step"
  done
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
done
echo "shots in $out"

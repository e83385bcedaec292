#!/usr/bin/env bash
# Frames a second and CPU use of the intro and the title screen (its level animating behind the
# menu) at 1280 x 720 in an OpenGL window under Xvfb (Mesa llvmpipe), with the frame pacing off
# and on. Prints one line per run: SCREEN PACING frames seconds fps cpu%.
#   bench/screen_fps_bench.sh [BUILD_DIR] [SECONDS]   (a build with DUSTRUNNER_BENCHMARKS=ON)
#   HARNESS_DISPLAYS="FIRST-LAST" picks the Xvfb displays to try (default 91-140).
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build-bench}" && pwd)
seconds=${2:-10}
work=$(mktemp -d /tmp/dustrunner-screen-fps-XXXXXX)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cp -r "$build/game" "$work/game"
printf 'DriverType: OpenGL\nWindowSize: 1280x720\nAntiAlias: Off\nShadows: Off\nFullScreen: Off\nMusic: Off' \
  >"$work/game/Config.txt"
range=${HARNESS_DISPLAYS:-91-140}
for n in $(seq "${range%-*}" "${range#*-}"); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for i in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  export DISPLAY=":$n"
  break
done
[ -n "${DISPLAY:-}" ] || { echo "cannot start Xvfb"; exit 1; }

for screen in intro title; do
  for pacing in unpaced paced; do
    (cd "$work/game" && "$build/bench/dustrunner_bench_screen_fps" "$screen" "$pacing" "$seconds" | tail -n 1)
  done
done

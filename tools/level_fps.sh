#!/usr/bin/env bash
# Frame rate of every shipped level in a real OpenGL window under Xvfb at 1280x720: each level
# played with the player idle over its first SECONDS (default 20) seconds, once with shadows off
# and once with shadows on (stencil shadows). Prints a Markdown table.
#
# Usage: tools/level_fps.sh [BUILD_DIR] [SECONDS]   (default: build beside this script's repository)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
seconds=${2:-20}
cmake --build "$build" --target dustrunner_level_viewer game_data >/dev/null

levels=()
name=1
while [ "$name" != END ] && [ -f "$repo/data/LvlDat/$name.kgl" ] && [ ${#levels[@]} -lt 100 ]; do
  levels+=("$name")
  name=$(sed -n 3p "$repo/data/LvlDat/$name.kgl" | tr -d '\r')
done
levels+=(title)

xvfb_pid=""
work=$(mktemp -d /tmp/dustrunner-fps-XXXXXX)
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
display=""
for n in $(seq 91 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  display=":$n"
  break
done
[ -n "$display" ] || { echo "cannot start Xvfb" >&2; exit 1; }

cp -r "$build/game" "$work/game"
declare -A fps
for shadows in Off On; do
  printf 'DriverType: OpenGL\nWindowSize: 1280x720\nAntiAlias: Off\nShadows: %s\nFullScreen: Off\nMusic: Off\n' \
    "$shadows" >"$work/game/Config.txt"
  while read -r level frames elapsed rate; do
    fps[$level,$shadows]=$rate
  done < <(cd "$work/game" && DISPLAY="$display" "$build/tools/dustrunner_level_viewer" fps "$seconds" "${levels[@]}" 2>/dev/null |
    grep -v -e '^Loading' -e '^Kestrel')
done
echo "| Level | fps, shadows off | fps, shadows on |"
echo "|---|---|---|"
for level in "${levels[@]}"; do echo "| $level | ${fps[$level,Off]:-?} | ${fps[$level,On]:-?} |"; done

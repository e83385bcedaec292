#!/usr/bin/env bash
# Frame rate of every shipped level in a real OpenGL window under Xvfb at 1280x720: each level
# played with the player idle over its first SECONDS (default 20) seconds, once with shadows off
# and once with shadows on (stencil shadows). Prints a Markdown table ready to paste.
#
# Frames a second depend on everything else the machine runs; the processor time the game used
# per frame (all its threads, the software renderer's included) hardly does, so the table gives
# both. On one free core a frame that costs under 16.7 ms of processor time shows at 60 fps.
#
# Usage: tools/level_fps.sh [BUILD_DIR] [SECONDS] [LEVEL...]
#        (default: build beside this script's repository, 20 s, every level of the campaign and
#        the title)
#        HARNESS_DISPLAYS="FIRST-LAST" picks the Xvfb displays to try (default 91-140), as for
#        the window tests.
#
# Each figure has the one-minute load average beside it, read as that level's run ended: above
# the number of cores, other programs took turns with this one and its frames a second are low.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
seconds=${2:-20}
shift $(($# < 2 ? $# : 2))
targets=(dustrunner_level_viewer game_data)
# The generators' targets exist only in a build with media on.
known=$(cmake --build "$build" --target help)
for target in media_meshes media_pictures media_sounds; do
  if grep -q "^\.\.\. $target\$" <<<"$known"; then targets+=("$target"); fi
done
cmake --build "$build" --target "${targets[@]}" >/dev/null

levels=("$@")
if [ ${#levels[@]} -eq 0 ]; then
  name=1
  while [ "$name" != END ] && [ -f "$repo/data/LvlDat/$name.kgl" ] && [ ${#levels[@]} -lt 100 ]; do
    levels+=("$name")
    name=$(sed -n 3p "$repo/data/LvlDat/$name.kgl" | tr -d '\r')
  done
  levels+=(title)
fi

xvfb_pid=""
work=$(mktemp -d /tmp/dustrunner-fps-XXXXXX)
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
display=""
range=${HARNESS_DISPLAYS:-91-140}
for n in $(seq "${range%-*}" "${range#*-}"); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  display=":$n"
  break
done
[ -n "$display" ] || { echo "cannot start Xvfb" >&2; exit 1; }

cp -r "$build/game" "$work/game"
declare -A fps cpu load
for shadows in Off On; do
  printf 'DriverType: OpenGL\nWindowSize: 1280x720\nAntiAlias: Off\nShadows: %s\nFullScreen: Off\nMusic: Off\n' \
    "$shadows" >"$work/game/Config.txt"
  while read -r level frames elapsed rate millis triangles; do
    fps[$level,$shadows]=$rate
    cpu[$level,$shadows]=$millis
    load[$level,$shadows]=$(cut -d' ' -f1 /proc/loadavg)
  done < <(cd "$work/game" && DISPLAY="$display" "$build/tools/dustrunner_level_viewer" fps "$seconds" "${levels[@]}" 2>/dev/null |
    grep --line-buffered -v -e '^Loading' -e '^Kestrel')
done

echo "Measured $(date -u '+%Y-%m-%d %H:%M') UTC: first $seconds s of each level, player idle, 1280x720,"
echo "OpenGL under Xvfb (Mesa's software renderer), $(nproc) cores."
echo
echo "| Level | fps, shadows off | CPU ms a frame, off | load, off | fps, shadows on | CPU ms a frame, on | load, on |"
echo "|---|---|---|---|---|---|---|"
for level in "${levels[@]}"; do
  echo "| $level | ${fps[$level,Off]:-?} | ${cpu[$level,Off]:-?} | ${load[$level,Off]:-?} |" \
    "${fps[$level,On]:-?} | ${cpu[$level,On]:-?} | ${load[$level,On]:-?} |"
done

#!/usr/bin/env bash
# Photographs every shipped level in a real OpenGL window under Xvfb (1280x720, shadows off): the
# chase view at its start and a view from above, side by side, one row per level, on one contact
# sheet: <build>/game/gallery/levels_sheet.png. Look at it before shipping a level.
#
# Usage: tools/level_gallery.sh [BUILD_DIR]   (default: build beside this script's repository)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
cmake --build "$build" --target dustrunner_level_viewer game_data >/dev/null

# Every level of the campaign in order, from "1" along the next-level names, then the title.
levels=()
name=1
while [ "$name" != END ] && [ -f "$repo/data/LvlDat/$name.kgl" ] && [ ${#levels[@]} -lt 100 ]; do
  levels+=("$name")
  name=$(sed -n 3p "$repo/data/LvlDat/$name.kgl" | tr -d '\r')
done
levels+=(title)

display=${GALLERY_DISPLAY:-}
xvfb_pid=""
work=$(mktemp -d /tmp/dustrunner-gallery-XXXXXX)
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "$display" ]; then
  for n in $(seq 91 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    display=":$n"
    break
  done
fi

# A private copy of the game folder with its own settings, so the player's Config.txt is untouched.
cp -r "$build/game" "$work/game"
printf 'DriverType: OpenGL\nWindowSize: 1280x720\nAntiAlias: Off\nShadows: Off\nFullScreen: Off\nMusic: Off\n' \
  >"$work/game/Config.txt"
mkdir -p "$work/shots"
# The viewer asks for each picture once it is on the screen and waits until it has been taken.
cd "$work/game"
coproc viewer { DISPLAY="$display" "$build/tools/dustrunner_level_viewer" shots "$work/shots" "${levels[@]}" 2>/dev/null; }
viewer_pid=$viewer_PID
while IFS= read -r line <&"${viewer[0]}"; do
  case "$line" in
  "shot "*)
    sleep 0.2
    DISPLAY="$display" import -window root "${line#shot }"
    echo ok >&"${viewer[1]}"
    ;;
  esac
done
wait "$viewer_pid" || { echo "the level viewer failed" >&2; exit 1; }
cd "$repo"

out="$build/game/gallery"
mkdir -p "$out"
args=()
for level in "${levels[@]}"; do
  args+=(-label "$level: chase" "$work/shots/${level}_chase.png" -label "$level: from above" "$work/shots/${level}_above.png")
done
montage "${args[@]}" -tile 2x -geometry 480x270+4+4 -background '#202020' -fill white "$out/levels_sheet.png"
cp "$work"/shots/*.png "$out/"
echo "$out/levels_sheet.png"

#!/bin/sh
# Contact sheet of the generated pictures, each laid over black as the game draws it.
# Usage: tools/picture_sheet.sh [game folder] [output.png]   (needs ImageMagick's montage)
set -eu
game=${1:-build/game}
out=${2:-picture_sheet.png}
if ! command -v montage >/dev/null 2>&1; then
  echo "picture_sheet: montage not found; install the Debian package imagemagick" >&2
  exit 1
fi
set -- "$game"/2dnImg/*.png "$game"/textures/editor_defaults/default_sound.png
montage -background '#303030' -fill white -label '%f\n%wx%h' "$@" \
  -bordercolor black -compose over -geometry 240x240+6+6 -tile 6x "$out"
echo "$out"

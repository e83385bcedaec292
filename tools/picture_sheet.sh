#!/bin/sh
# Contact sheets of the generated pictures (needs ImageMagick's convert and montage).
#
#   tools/picture_sheet.sh [game folder] [output.png]
#       every picture, each laid over black as the game draws it;
#   tools/picture_sheet.sh --intro [game folder] [output.png] [WxH ...]
#       the intro as the player sees it at the moments the crawl crosses the story pictures:
#       each frame is composed the way the game draws it (black screen, the story picture
#       centred at its brightness, the crawl on top at its scroll position), at 1280x720 and
#       1024x768 unless other screen sizes are given.
#
# The intro's timing below is the game's (the intro's schedule in shell/story_screens.cpp): its
# clock starts at -6000 and runs 1.1 times as fast as real time; the crawl starts at clock 5000
# from the bottom edge and rises 0.025 pixels per clock millisecond.
set -eu

need() {
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "picture_sheet: $1 not found; install the Debian package imagemagick" >&2
    exit 1
  fi
}
need convert
need montage

# A story picture fades in over 5000 ms to brightness 150, holds, and fades out over 5000 ms.
# Prints "file brightness" for the still picture due at clock $1, or nothing.
story_picture() {
  awk -v c="$1" 'function fade(s, e) {
      if (c < s + 5000) return (c - s) / 5000 * 150;
      if (c > e - 5000) return 150 - (c - (e - 5000)) / 5000 * 150;
      return 150 }
    BEGIN {
      if (c > 13000 && c < 33000) print "GeneralAl.png", fade(13000, 33000);
      else if (c > 33000 && c < 61000) print "PilotShot.png", fade(33000, 61000);
      else if (c > 62000 && c < 90000) print "TankShot.png", fade(62000, 90000);
    }'
}

# One intro frame at clock $1 on a $2 x $3 screen, written to $4.
intro_frame() {
  c=$1 w=$2 h=$3 frame_out=$4
  # The game draws a picture at brightness v with the colour (v, v, v, v) and the picture's own
  # alpha, so over black a pixel shows rgb * v/255 * alpha * v/255.
  set -- $(story_picture "$c")
  if [ $# -eq 2 ]; then
    scale=$(awk -v v="$2" 'BEGIN { printf "%.5f", v / 255 }')
    convert -size "${w}x${h}" xc:black \
      \( "$game/2dnImg/$1" -alpha set -channel RGB -evaluate multiply "$scale" \
      -channel A -evaluate multiply "$scale" +channel \) \
      -geometry "+$((w / 2 - 320))+$((h / 2 - 240))" -compose over -composite "$frame_out"
  else
    convert -size "${w}x${h}" xc:black "$frame_out"
  fi
  # The crawl at full brightness, its top edge at trunc(H - (c - 5000) * 0.025).
  if awk -v c="$c" 'BEGIN { exit !(c > 5000) }'; then
    top=$(awk -v c="$c" -v h="$h" 'BEGIN { printf "%d", int(h - (c - 5000) * 0.025) }')
    case $top in -*) offset="$top" ;; *) offset="+$top" ;; esac
    convert "$frame_out" "$game/2dnImg/TextCrawl.png" -geometry "+$((w / 2 - 320))$offset" \
      -compose over -composite "$frame_out"
  fi
}

if [ "${1:-}" = "--intro" ]; then
  shift
  game=${1:-build/game}
  out=${2:-intro_sheet.png}
  [ $# -ge 2 ] && shift 2 || set --
  [ $# -gt 0 ] || set -- 1280x720 1024x768
  frames=$(mktemp -d /tmp/dustrunner-intro-XXXXXX)
  trap 'rm -rf "$frames"' EXIT
  n=0
  for size in "$@"; do
    w=${size%x*} h=${size#*x}
    # Each picture as it comes up to full brightness, while it is held, and as it starts to go,
    # plus the two moments a review caught (22 s and 75 s after the intro starts).
    for c in 16000 18200 23000 28000 36000 40000 47000 54000 59000 65000 69000 76500 84000 88000; do
      n=$((n + 1))
      frame=$(printf '%s/%03d.png' "$frames" "$n")
      intro_frame "$c" "$w" "$h" "$frame"
      seconds=$(awk -v c="$c" 'BEGIN { printf "%.1f", (c + 6000) / 1.1 / 1000 }')
      convert "$frame" -resize 480x -background '#303030' -fill white -gravity south -splice 0x18 \
        -annotate +0+2 "${w}x${h}  clock $c  (${seconds} s)" "$frame"
    done
  done
  montage "$frames"/*.png -background '#303030' -geometry +4+4 -tile 4x "$out"
  echo "$out"
  exit 0
fi

game=${1:-build/game}
out=${2:-picture_sheet.png}
set -- "$game"/2dnImg/*.png "$game"/textures/editor_defaults/default_sound.png
montage -background '#303030' -fill white -label '%f\n%wx%h' "$@" \
  -bordercolor black -compose over -geometry 240x240+6+6 -tile 6x "$out"
echo "$out"

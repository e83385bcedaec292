#!/bin/sh
# Contact sheets of the generated pictures (needs ImageMagick's convert and montage).
#
#   tools/picture_sheet.sh [game folder] [output.png]
#       every picture, each laid over black as the game draws it;
#   tools/picture_sheet.sh --intro [game folder] [output.png] [WxH ...]
#       the intro as the player sees it at the moments the crawl crosses the story pictures;
#   tools/picture_sheet.sh --ending [game folder] [output.png] [WxH ...]
#       the ending at its crawl, end card, credits and unlock notice;
#   tools/picture_sheet.sh --window [game folder] [output.png] [WxH]
#       real screenshots of the shipped game's intro in a window under Xvfb (needs Xvfb, xdotool
#       and the built game), at the --intro moments give or take a frame or two of timing.
# Each frame is composed the way the game draws it (a black screen, the pictures due at that
# moment at their brightness and place, in the game's order), at 1280x720 and 1024x768 unless
# other screen sizes are given.
#
# The timing below is the game's (the screens' schedules in shell/story_screens.cpp). The intro's
# clock starts at -6000 and runs 1.1 times as fast as real time; its crawl starts at clock 5000
# from the bottom edge and rises 0.025 pixels per clock millisecond. The ending's clock starts at
# 0, also 1.1 times real time; its two crawls rise 0.028 pixels per clock millisecond.
set -eu

need() {
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "picture_sheet: $1 not found; install the Debian package imagemagick" >&2
    exit 1
  fi
}
need convert
need montage

# draw_picture FRAME FILE BRIGHTNESS X Y: draws a picture onto the frame as the game does, with
# the colour (v, v, v, v) and the picture's own alpha: over black a pixel shows
# rgb * v/255 * alpha * v/255.
draw_picture() {
  scale=$(awk -v v="$3" 'BEGIN { if (v < 0) v = 0; if (v > 255) v = 255; printf "%.5f", v / 255 }')
  case $4 in -*) px="$4" ;; *) px="+$4" ;; esac
  case $5 in -*) py="$5" ;; *) py="+$5" ;; esac
  convert "$1" \( "$game/2dnImg/$2" -alpha set -channel RGB -evaluate multiply "$scale" \
    -channel A -evaluate multiply "$scale" +channel \) -geometry "$px$py" -compose over -composite "$1"
}

# The pictures due at clock $1 on a $2 x $3 screen, one "file brightness x y" line each, in
# drawing order.
intro_schedule() {
  awk -v c="$1" -v w="$2" -v h="$3" 'function fade(s, e) {
      if (c < s + 5000) return (c - s) / 5000 * 150;
      if (c > e - 5000) return 150 - (c - (e - 5000)) / 5000 * 150;
      return 150 }
    BEGIN {
      x = int(w / 2) - 320; y = int(h / 2) - 240;
      if (c > 13000 && c < 33000) print "GeneralAl.png", fade(13000, 33000), x, y;
      else if (c > 33000 && c < 61000) print "PilotShot.png", fade(33000, 61000), x, y;
      else if (c > 62000 && c < 90000) print "TankShot.png", fade(62000, 90000), x, y;
      v = c > 100000 ? 255 - (c - 100000) / 11000 * 255 : 255;
      if (c > 5000) print "TextCrawl.png", v, x, int(h - (c - 5000) * 0.025);
    }'
}

ending_schedule() {
  awk -v c="$1" -v w="$2" -v h="$3" 'function fade(s, e) {
      if (c < s + 1000) return (c - s) / 1000 * 255;
      if (c > e - 1000) return 255 - (c - (e - 1000)) / 1000 * 255;
      return 255 }
    BEGIN {
      x = int(w / 2) - 320;
      if (c > 5000 && c < 57000)
        print "EpilogueCrawl.png", (c > 52000 ? 255 - (c - 52000) / 5000 * 255 : 255), x,
              int(h - (c - 5000) * 0.028);
      if (c > 58000 && c < 65000)
        print "TheEnd.png", fade(58000, 65000), int(w / 2) - 200, int(h / 2) - 100;
      if (c > 65000 && c < 120000)
        print "Credits.png", (c > 115000 ? 255 - (c - 115000) / 5000 * 255 : 255), x,
              int(h - (c - 65000) * 0.028);
      if (c > 120000 && c < 130000)
        print "Unlock1.png", fade(120000, 130000), x, int(h / 2) - 100;
    }'
}

# frame SCHEDULE CLOCK W H OUT: one composed frame.
frame() {
  convert -size "${3}x${4}" xc:black "$5"
  "$1" "$2" "$3" "$4" | while read -r file brightness x y; do
    draw_picture "$5" "$file" "$brightness" "$x" "$y"
  done
}

# The intro moments, as clock values, and the real seconds since the intro began.
intro_clocks="16000 18200 23000 28000 36000 40000 47000 54000 59000 65000 69000 76500 84000 88000"
seconds_at() { awk -v c="$1" -v s="$2" 'BEGIN { printf "%.1f", (c - s) / 1.1 / 1000 }'; }

case "${1:-}" in
  --window)
    shift
    game=$(cd "${1:-build/game}" && pwd)
    out=${2:-window_sheet.png}
    size=${3:-1280x720}
    shots=$(mktemp -d /tmp/dustrunner-shots-XXXXXX)
    seconds=""
    for c in $intro_clocks; do seconds="$seconds $(seconds_at "$c" -6000)"; done
    # The real-window helpers are bash; they start a private Xvfb and clean up after themselves.
    # shellcheck disable=SC2086 # the moments are passed as separate words
    DUSTRUNNER_GAME_DIR=$game DUSTRUNNER_CLOSE_WINDOW=true bash -s "$(dirname "$0")/../tests/window/harness.sh" \
      "$size" "$shots" $seconds <<'SHOOT'
source "$1"
size=$2 shots=$3
shift 3
harness_start_xvfb 1920x1200x24
harness_prepare_game "DriverType: OpenGL
WindowSize: $size
AntiAlias: Off
Shadows: Off
FullScreen: Off
Music: Off"
harness_start_game
harness_find_window || { echo "picture_sheet: the game's window did not appear" >&2; exit 1; }
start=$(date +%s.%N)
n=0
for s in "$@"; do
  wait=$(echo "$s - ($(date +%s.%N) - $start)" | bc)
  [ "$(echo "$wait > 0" | bc)" = 1 ] && sleep "$wait"
  n=$((n + 1))
  shot=$(printf '%s/%03d.png' "$shots" "$n")
  import -window "$GAME_WINDOW" "$shot"
  convert "$shot" -resize 480x -background '#303030' -fill white -gravity south -splice 0x18 \
    -annotate +0+2 "$size  shipped game  ${s} s" "$shot"
done
SHOOT
    montage "$shots"/*.png -background '#303030' -geometry +4+4 -tile 4x "$out"
    rm -rf "$shots"
    echo "$out"
    exit 0
    ;;
  --intro | --ending)
    mode=$1
    shift
    game=${1:-build/game}
    out=${2:-${mode#--}_sheet.png}
    if [ $# -ge 2 ]; then shift 2; else set --; fi
    [ $# -gt 0 ] || set -- 1280x720 1024x768
    if [ "$mode" = --intro ]; then
      schedule=intro_schedule
      # Each picture as it comes up to full brightness, while it is held and as it starts to
      # go, and the two moments a review caught (22 s and 75 s after the intro starts).
      clocks=$intro_clocks
      start=-6000
    else
      schedule=ending_schedule
      clocks="20000 45000 61000 80000 100000 115000 118000 125000"
      start=0
    fi
    frames=$(mktemp -d /tmp/dustrunner-sheet-XXXXXX)
    trap 'rm -rf "$frames"' EXIT
    n=0
    for size in "$@"; do
      w=${size%x*} h=${size#*x}
      for c in $clocks; do
        n=$((n + 1))
        shot=$(printf '%s/%03d.png' "$frames" "$n")
        frame "$schedule" "$c" "$w" "$h" "$shot"
        seconds=$(seconds_at "$c" "$start")
        convert "$shot" -resize 480x -background '#303030' -fill white -gravity south -splice 0x18 \
          -annotate +0+2 "${w}x${h}  clock $c  (${seconds} s)" "$shot"
      done
    done
    montage "$frames"/*.png -background '#303030' -geometry +4+4 -tile 4x "$out"
    echo "$out"
    exit 0
    ;;
esac

game=${1:-build/game}
out=${2:-picture_sheet.png}
set -- "$game"/2dnImg/*.png "$game"/textures/editor_defaults/default_sound.png
montage -background '#303030' -fill white -label '%f\n%wx%h' "$@" \
  -bordercolor black -compose over -geometry 240x240+6+6 -tile 6x "$out"
echo "$out"

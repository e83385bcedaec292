#!/usr/bin/env bash
# Real-window test harness: sourced by the window tests. Starts a private Xvfb, runs the
# built game from a scratch copy of the game folder, drives it with xdotool, takes
# screenshots and always cleans up after itself.
#
# Needs: DUSTRUNNER_GAME_DIR (the built game folder), DUSTRUNNER_CLOSE_WINDOW (the
# close_window helper). Provides: harness_* functions, $SCRATCH, $GAME_PID, $GAME_WINDOW.

set -u
HARNESS_FAILURES=0
SCRATCH=$(mktemp -d /tmp/dustrunner-window-XXXXXX)
XVFB_PID=""
GAME_PID=""
GAME_WINDOW=""

harness_cleanup() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
    kill -9 "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
  fi
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  if [ -z "${HARNESS_KEEP:-}" ]; then rm -rf "$SCRATCH"; else echo "kept $SCRATCH"; fi
}
trap harness_cleanup EXIT

fail() {
  echo "FAIL: $*"
  HARNESS_FAILURES=$((HARNESS_FAILURES + 1))
}
pass() { echo "ok: $*"; }

# Starts Xvfb on the first free display from :91 to :140 (or in HARNESS_DISPLAYS, "FIRST-LAST",
# for someone who shares the machine and keeps to a range of displays) and exports DISPLAY.
harness_start_xvfb() {
  local size=${1:-1280x1024x24}
  local range=${HARNESS_DISPLAYS:-91-140}
  local n
  for n in $(seq "${range%-*}" "${range#*-}"); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "$size" -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 1 50); do
      if [ -e "/tmp/.X11-unix/X$n" ]; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
  done
  echo "cannot start Xvfb"
  exit 1
}

# The settings most window tests play with: a small OpenGL window, no shadows, no music.
HARNESS_QUIET_CONFIG="DriverType: OpenGL
WindowSize: 640x480
AntiAlias: Off
Shadows: Off
FullScreen: Off
Music: Off"

# Copies the game folder into the scratch folder; $1 (optional) becomes Config.txt.
harness_prepare_game() {
  mkdir -p "$SCRATCH/game"
  cp -r "$DUSTRUNNER_GAME_DIR/." "$SCRATCH/game/"
  rm -f "$SCRATCH/game/Config.txt"
  rm -rf "$SCRATCH/game/gallery"
  if [ $# -ge 1 ]; then printf '%s' "$1" >"$SCRATCH/game/Config.txt"; fi
}

# Starts the game (or the program given, relative to the game folder) in the scratch copy;
# stdout goes to $SCRATCH/stdout.txt.
harness_start_game() {
  local program=${1:-./Dustrunner}
  shift || true
  (cd "$SCRATCH/game" && exec "$program" "$@" >"$SCRATCH/stdout.txt" 2>"$SCRATCH/stderr.txt") &
  GAME_PID=$!
}

# Waits for the game's window (by its caption), then gives it keyboard focus: the menus
# ignore input while the window is inactive, and there is no window manager to focus it.
harness_find_window() {
  local caption=${1:-Dustrunner!}
  local i
  GAME_WINDOW=""
  for i in $(seq 1 100); do
    GAME_WINDOW=$(xdotool search --name "^${caption}\$" 2>/dev/null | head -n 1)
    [ -n "$GAME_WINDOW" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  [ -n "$GAME_WINDOW" ] || return 1
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || xdotool windowfocus "$GAME_WINDOW"
  return 0
}

# Window width and height as "WxH".
harness_window_size() {
  xwininfo -id "$GAME_WINDOW" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# Window geometry as "WxH+X+Y", from the X server's own view of it.
harness_window_geometry() {
  xwininfo -id "$GAME_WINDOW" 2>&1 |
    awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
         END {print w "x" h "+" x "+" y}'
}

# harness_key KEY [HOLD_SECONDS]: presses a key (xdotool name) and holds it a while so the
# game's per-frame polling sees it.
harness_key() {
  local hold=${2:-0.15}
  xdotool keydown --window "$GAME_WINDOW" "$1"
  sleep "$hold"
  xdotool keyup --window "$GAME_WINDOW" "$1"
}

harness_mouse_move() { xdotool mousemove --window "$GAME_WINDOW" "$1" "$2"; }
harness_click() { xdotool click --window "$GAME_WINDOW" "${1:-1}"; }

# harness_shot NAME: screenshot of the game window's area into $SCRATCH/NAME.png.
# (The engine's own screenshot reads the front buffer, which is black under Xvfb.)
# Should the window itself not be readable, the screen is read and cut to the window's place
# on it, so the picture still shows the window alone, at the window's own coordinates.
harness_shot() {
  if ! import -window "$GAME_WINDOW" "$SCRATCH/$1.png" 2>"$SCRATCH/import-error.txt"; then
    echo "screenshot of the window failed ($(head -c 200 "$SCRATCH/import-error.txt")); reading the screen" >&2
    import -window root -crop "$(harness_window_geometry)" +repage "$SCRATCH/$1.png"
  fi
  echo "$SCRATCH/$1.png"
}

# harness_settled_shot NAME: like harness_shot, once the picture has stopped changing (two
# screenshots a third of a second apart agree exactly; at most ten tries), for pictures that are
# compared pixel by pixel and must not catch the window while it is still settling after start.
harness_settled_shot() {
  local shot last="" i
  for i in $(seq 1 10); do
    shot=$(harness_shot "$1")
    if [ -n "$last" ] && [ "$(compare -metric AE "$last" "$shot" null: 2>&1)" = 0 ]; then break; fi
    last="$SCRATCH/$1-before.png"
    cp "$shot" "$last"
    sleep 0.33
  done
  echo "$shot"
}

# harness_difference_mask A B FUZZ [COMPOSE]: a black-and-white picture, white where A is brighter
# than B by more than FUZZ (a percentage; with COMPOSE "difference", where they differ either way),
# without features one or two pixels thin: an edge that lands a pixel further on one of the two
# pictures is not a difference in what they show.
harness_difference_mask() {
  local mask="$SCRATCH/mask-$(basename "$1" .png)-$(basename "$2" .png)-${4:-minus_src}.png"
  convert "$1" "$2" -compose "${4:-minus_src}" -composite -colorspace Gray -threshold "$3%" \
    -morphology Erode Square:1 "$mask"
  echo "$mask"
}

# harness_describe_mask MASK: how many white pixels a mask has and the box around them.
harness_describe_mask() {
  local count
  count=$(convert "$1" -format '%[fx:round(mean*w*h)]' info:)
  if [ "$count" = 0 ]; then
    echo "0 pixels"
  else
    echo "$count pixels in $(convert "$1" -format '%@' info: 2>/dev/null)"
  fi
}

# harness_grab NAME: a fast raw capture of the window into $SCRATCH/NAME.xwd (about 25 ms,
# against 100 ms or more for a PNG screenshot), for bursts of frames; convert them afterwards.
harness_grab() { xwd -id "$GAME_WINDOW" -silent >"$SCRATCH/$1.xwd"; }

# Number of distinct colours in a picture.
harness_colour_count() { identify -format '%k' "$1"; }

# Mean brightness of a picture, 0..1.
harness_brightness() { convert "$1" -colorspace Gray -format '%[fx:mean]' info:; }

# Closes the window as a window manager would and waits for the game to end; sets
# GAME_STATUS to its exit status (or "timeout"). Not to be called in a subshell: only this
# shell can wait for the game.
harness_close_game() {
  "$DUSTRUNNER_CLOSE_WINDOW" "$GAME_WINDOW"
  harness_wait_game 10
}

# harness_wait_game SECONDS: waits for the game to end by itself; sets GAME_STATUS.
harness_wait_game() {
  local i
  GAME_STATUS=timeout
  for i in $(seq 1 $(($1 * 10))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      wait "$GAME_PID"
      GAME_STATUS=$?
      GAME_PID=""
      return 0
    fi
    sleep 0.1
  done
}

harness_finish() {
  if [ "$HARNESS_FAILURES" -gt 0 ]; then
    echo "$HARNESS_FAILURES check(s) failed"
    exit 1
  fi
  echo "all checks passed"
  exit 0
}

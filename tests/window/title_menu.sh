#!/usr/bin/env bash
# Getting the shipped game from its start to the title menu, for the window tests that start
# it as a player does: sourced after harness.sh, with $game the scratch game folder. The
# screens are recognised by their own pictures, so no stand-ins are needed.

# distance_in PICTURE CROP SOURCE: how far the CROP (WxH+X+Y) of the last screenshot
# ($SCRATCH/screen.png) is from the SOURCE crop of the picture drawn at full brightness over
# black, 0..1.
distance_in() {
  convert "$SCRATCH/screen.png" -crop "$2" +repage "$SCRATCH/screen-crop.png"
  convert "$game/2dnImg/$1" -background black -flatten -crop "$3" +repage "$SCRATCH/screen-ref.png"
  compare -metric RMSE "$SCRATCH/screen-crop.png" "$SCRATCH/screen-ref.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/'
}
# distance_to PICTURE CROP SOURCE: the same on a fresh screenshot.
distance_to() {
  harness_shot screen >/dev/null
  distance_in "$@"
}

# menu_distance PICTURE: how far the menu area (270 x 60 at (185, 378)) is from the picture.
menu_distance() { distance_to "$1" 270x60+185+378 270x60+0+0; }

# The intro's first picture (640 x 324 at (0, 90)), and the top of the title picture (at
# (20, 40), always over the letterbox's black), on the last screenshot.
logo_in_shot() { distance_in LumenforgeLogo.png 640x324+0+90 640x324+0+0; }
title_in_shot() { distance_in title.png 600x100+20+40 600x100+0+0; }

# near DISTANCE: whether a distance says "this picture is on screen".
# (compare writes a very small distance as "3e-05", which bc cannot read.)
near() { [[ "$1" =~ ^[0-9.]+(e-[0-9]+)?$ ]] && awk -v d="$1" 'BEGIN { exit !(d < 0.06) }'; }

# wait_for_menu PICTURE SECONDS: screenshots until the menu shows that picture.
wait_for_menu() {
  local i d=1
  for i in $(seq 1 $(($2 * 4))); do
    d=$(menu_distance "$1")
    near "$d" && return 0
    sleep 0.25
  done
  echo "menu is $d away from $1"
  return 1
}

# A key held long enough for a slow frame to see it, but shorter than the menu's fade, so
# it counts once.
tap() { harness_key "$1" 0.3; }

# skip_intro: starts the game, waits for the intro to draw (its first picture, unless a slow
# first frame has already carried the clock past it) and skips the intro with space; the slot
# menu must follow. The skip is polled once a frame, and a frame slower than the key press
# misses it, so space is pressed again when neither the menu nor the title picture has come
# ten seconds after the last press. Once the title picture shows, nothing more is pressed:
# its fade-in takes five seconds and the menu takes input only seconds after that, so a
# space can never reach the menu itself.
skip_intro() {
  harness_start_game
  harness_find_window "Dustrunner!" || {
    fail "no window"
    harness_finish
  }
  local i d=1 bright=0
  : >"$SCRATCH/skip_intro.log"
  for i in $(seq 1 120); do
    harness_shot screen >/dev/null
    d=$(logo_in_shot)
    near "$d" && break
    bright=$(harness_brightness "$SCRATCH/screen.png")
    echo "$(date +%T) logo $d brightness $bright" >>"$SCRATCH/skip_intro.log"
    [ "$(echo "$bright > 0.02" | bc)" = 1 ] && break
    sleep 0.25
  done
  if near "$d"; then
    pass "the intro shows its first picture"
  elif [ "$(echo "$bright > 0.02" | bc)" = 1 ]; then
    pass "the intro shows a picture (its logo went by before the first screenshot)"
  else
    fail "the intro stays black ($d)"
  fi
  local presses=0 pressed_at=0 on_title=0 menu title
  # What each look at the screen saw, kept for a failure's report.
  for i in $(seq 1 240); do
    harness_shot screen >/dev/null
    menu=$(distance_in TitleMenuSlotA.png 270x60+185+378 270x60+0+0)
    title=$(title_in_shot)
    echo "$(date +%T) menu $menu title $title presses $presses" >>"$SCRATCH/skip_intro.log"
    if near "$menu"; then
      [ "$presses" -gt 1 ] && echo "space was pressed $presses times"
      pass "space skips the intro; the title menu offers slot A"
      return 0
    fi
    near "$title" && on_title=1
    if [ "$on_title" = 0 ] && [ "$presses" -lt 4 ] && [ "$(date +%s)" -ge $((pressed_at + 10)) ]; then
      tap space
      presses=$((presses + 1))
      pressed_at=$(date +%s)
    fi
    sleep 0.25
  done
  fail "no slot menu after skipping the intro"
  cat "$SCRATCH/skip_intro.log"
  return 1
}

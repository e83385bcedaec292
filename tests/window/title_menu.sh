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

# The intro's first picture (640 x 324 at (0, 90)) and its second (400 x 100, centred), on the
# last screenshot.
logo_in_shot() { distance_in LumenforgeLogo.png 640x324+0+90 640x324+0+0; }
credit_in_shot() { distance_in FrontCredit.png 400x100+120+190 400x100+0+0; }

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

# skip_intro: starts the game, waits for the intro's first picture and skips the intro with
# space; the slot menu must follow. Space is pressed only while one of the intro's first two
# pictures is on screen, and again when it is still there two seconds later: the skip is polled
# once a frame, and a frame slower than the key press misses it. A space pressed on any other
# screen could reach the menu itself; if both pictures go by unskipped, the intro ends by
# itself after about a hundred seconds.
skip_intro() {
  harness_start_game
  harness_find_window "Dustrunner!" || {
    fail "no window"
    harness_finish
  }
  local start logo credit menu seen="" presses=0 pressed_at=0
  start=$(date +%s)
  # What each look at the screen saw, kept for a failure's report.
  : >"$SCRATCH/skip_intro.log"
  while [ "$(date +%s)" -lt $((start + 180)) ]; do
    harness_shot screen >/dev/null
    menu=$(distance_in TitleMenuSlotA.png 270x60+185+378 270x60+0+0)
    if near "$menu"; then
      case "$seen" in
        logo) pass "the intro shows its first picture" ;;
        credit) pass "the intro shows its pictures (the logo went by before the first look)" ;;
        *) fail "no picture of the intro was recognised" ;;
      esac
      [ "$presses" -gt 1 ] && echo "space was pressed $presses times"
      pass "space skips the intro; the title menu offers slot A"
      return 0
    fi
    logo=$(logo_in_shot)
    credit=$(credit_in_shot)
    echo "$(date +%T) menu $menu logo $logo credit $credit presses $presses" >>"$SCRATCH/skip_intro.log"
    if near "$logo" || near "$credit"; then
      [ -z "$seen" ] && { near "$logo" && seen=logo || seen=credit; }
      if [ "$(date +%s)" -ge $((pressed_at + 2)) ]; then
        tap space
        presses=$((presses + 1))
        pressed_at=$(date +%s)
      fi
    fi
    sleep 0.25
  done
  fail "no slot menu after skipping the intro"
  cat "$SCRATCH/skip_intro.log"
  return 1
}

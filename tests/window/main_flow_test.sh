#!/usr/bin/env bash
# The shipped game as a player starts it, driven with real keys: the intro skipped with
# space, the title menu, Continue greyed for an empty slot and live for one with progress,
# Escape stepping back and then ending the program with status 0; a new game through the
# controls screens to level "1" and its start banner.
source "$(dirname "$0")/harness.sh"

harness_start_xvfb
harness_prepare_game "DriverType: OpenGL
WindowSize: 640x480
AntiAlias: Off
Shadows: Off
FullScreen: Off
Music: Off"
game="$SCRATCH/game"
printf '2\nTugxplOqjvjng\n1' >"$game/SavDat/B.kgs"
rm -f "$game/SavDat/A.kgs"
# A flat-colour stand-in makes the start banner easy to find.
convert -size 270x140 xc:'#ff00ff' "$game/2dnImg/GO.png"

# menu_distance PICTURE: how far the menu area (270 x 60 at (185, 378)) is from the picture
# drawn at full brightness over black, 0..1.
menu_distance() {
  local shot
  shot=$(harness_shot menu)
  convert "$shot" -crop 270x60+185+378 +repage "$SCRATCH/menu-crop.png"
  convert "$game/2dnImg/$1" -background black -flatten -crop 270x60+0+0 +repage "$SCRATCH/menu-ref.png"
  compare -metric RMSE "$SCRATCH/menu-crop.png" "$SCRATCH/menu-ref.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/'
}

# wait_for_menu PICTURE SECONDS: screenshots until the menu shows that picture.
wait_for_menu() {
  local i d=1
  for i in $(seq 1 $(($2 * 4))); do
    d=$(menu_distance "$1")
    [ "$(echo "$d < 0.06" | bc)" = 1 ] && return 0
    sleep 0.25
  done
  echo "menu is $d away from $1"
  return 1
}

# A key held long enough for a slow frame to see it, but shorter than the menu's fade, so
# it counts once.
tap() { harness_key "$1" 0.3; }

# skip_intro: starts the game and skips the intro with space; the slot menu must follow.
skip_intro() {
  harness_start_game
  harness_find_window "Dustrunner!" || { fail "no window"; harness_finish; }
  sleep 2
  [ "$(echo "$(harness_brightness "$(harness_shot intro)") > 0.02" | bc)" = 1 ] &&
    pass "the intro shows its first picture" || fail "the intro is black"
  tap space
  wait_for_menu TitleMenuSlotA.png 20 && pass "space skips the intro; the title menu offers slot A" ||
    fail "no slot menu after skipping the intro"
}

# The menus: an empty slot and one with progress, stepping back, leaving.
skip_intro
tap Return
wait_for_menu TitleMenuPlayOption.png 5 && pass "Return chooses slot A (no progress): Play" ||
  fail "slot A did not offer Play"
tap Right
wait_for_menu TitleMenuContinueOptionX.png 5 && pass "Continue is greyed for an empty slot" ||
  fail "no greyed Continue for slot A"
tap Return
sleep 2
wait_for_menu TitleMenuContinueOptionX.png 2 && pass "the greyed Continue does nothing" ||
  fail "the greyed Continue left the title"
tap Escape
wait_for_menu TitleMenuSlotA.png 5 && pass "Escape steps back to the slot menu" || fail "Escape did not step back"
tap Right
wait_for_menu TitleMenuSlotB.png 5 || fail "Right did not move to slot B"
tap Return
wait_for_menu TitleMenuContinueOption.png 5 && pass "slot B has progress: Continue is live and highlighted" ||
  fail "no live Continue for slot B"
tap Escape
wait_for_menu TitleMenuSlotA.png 5 || fail "Escape did not step back from slot B"
sleep 1.5
tap Escape
harness_wait_game 10
[ "$GAME_STATUS" = 0 ] && pass "Escape on the slot menu ends the program with status 0" ||
  fail "program status $GAME_STATUS"
[ "$(cat "$SCRATCH/stdout.txt")" = $'Loading... \nKestrel Physics Engine v0.1 ' ] &&
  pass "standard output is the banner only" || fail "stdout: $(cat "$SCRATCH/stdout.txt")"

# A new game: Play, the controls skipped, level "1" with its falling start banner.
skip_intro
tap Return
wait_for_menu TitleMenuPlayOption.png 5 || fail "slot A did not offer Play"
tap Return
sleep 1.5
convert "$(harness_shot controls)" -crop 600x400+20+40 +repage "$SCRATCH/controls-crop.png"
convert "$game/2dnImg/Controls.png" -background black -flatten "$SCRATCH/controls-ref.png"
d=$(compare -metric RMSE "$SCRATCH/controls-crop.png" "$SCRATCH/controls-ref.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
[ "$(echo "$d < 0.1" | bc)" = 1 ] && pass "Play shows the first controls screen" || fail "controls screen is $d away"
tap space
sleep 1.5
tap space
seen=0
for i in $(seq 1 80); do
  harness_grab "go-$i"
  convert "$SCRATCH/go-$i.xwd" "$SCRATCH/go-$i.png"
  m=$(convert "$SCRATCH/go-$i.png" -fill black +opaque '#ff00ff' -fill white -opaque '#ff00ff' -colorspace gray \
    -format '%[fx:mean>0 ? 1 : 0]' info:)
  [ "$m" = 1 ] && seen=1 && break
  sleep 0.1
done
[ "$seen" = 1 ] && pass "level 1 starts with its GO banner" || fail "no GO banner after the controls"
harness_close_game
[ "$GAME_STATUS" = 0 ] && pass "closing the window during play ends with status 0" || fail "status $GAME_STATUS"
harness_finish

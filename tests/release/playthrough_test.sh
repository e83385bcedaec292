#!/usr/bin/env bash
# A whole game in a real window, the shipped binary driven with real keys only: a campaign of
# two tiny levels (level "1", then "fix2", whose next level is "END") replaces the shipped one
# in a scratch copy of the game folder. The intro is skipped, slot A chosen, both levels won by
# driving the tank onto the flagpole, the ending seen and skipped; then the slot holds level
# "1" and the code "QARVO", the title offers Continue, and a second game through Continue ends
# with "BrambleHoot". Every step is checked on the screen and in the files.
source "$(dirname "$0")/../window/harness.sh"
source "$(dirname "$0")/screens.sh"

harness_start_xvfb 1024x768x24
harness_prepare_game "DriverType: OpenGL
WindowSize: 640x480
AntiAlias: Off
Shadows: Off
FullScreen: Off
Music: On"
game=$SCRATCH/game
slot=$game/SavDat/A.kgs
rm -f "$game"/SavDat/*
# No enemies, so the flagpole is live from the start: drive straight onto it.
printf '0\n0.002\nfix2\nPlayerHoverTank(0,-4,0)0\nFlagpole(0,3,0)0' >"$game/LvlDat/1.kgl"
printf '0\n0.002\nEND\nPlayerHoverTank(0,-6,0)0\nFlagpole(0,4,0)0\nCrate(-3,0,0)0' >"$game/LvlDat/fix2.kgl"

slot_is() { [ "$(cat "$slot" 2>/dev/null)" = "$1" ]; }
# drive_until CONTENT: W held in bursts until the slot file holds the content.
drive_until() {
  local i
  for i in $(seq 1 40); do
    slot_is "$1" && return 0
    harness_key w 0.5
  done
  slot_is "$1"
}
harness_start_game ./Dustrunner
harness_find_window "Dustrunner!" || { fail "no window"; harness_finish; }
# Where the pictures are drawn follows from the window's size: centred, the menu at 85 % of
# the height.
size=$(harness_window_size)
[ "$size" = 640x480 ] && pass "the window has the configured size" || fail "the window is $size, not 640x480"
w=${size%x*} h=${size#*x}
menu_x=$((w / 2 - 135))
menu_y=$((h * 85 / 100 - 30))
harness_mouse_move $((w / 2)) $((h / 2))

# Intro: skipped as soon as the logo shows.
wait_for_screen intro "$game/2dnImg/LumenforgeLogo.png" $((w / 2 - 320)) $((h / 2 - 150)) 20 && pass "the intro plays" || fail "no intro logo"
harness_key Return
wait_for_screen title-slots "$game/2dnImg/TitleMenuSlotA.png" $menu_x $menu_y 20 &&
  pass "the title offers slot A" || fail "no slot menu on the title"
harness_key Return
wait_for_screen title-play "$game/2dnImg/TitleMenuPlayOption.png" $menu_x $menu_y 10 &&
  pass "an empty slot offers Play" || fail "slot A chosen but no Play picture"
harness_key Return
# The two controls screens, each cut short once it has faded in.
wait_for_screen controls "$game/2dnImg/Controls.png" $((w / 2 - 300)) $((h / 2 - 200)) 10 && pass "the first controls screen shows" ||
  fail "no first controls screen"
harness_key Return
wait_for_screen controls-2 "$game/2dnImg/Controls2.png" $((w / 2 - 300)) $((h / 2 - 200)) 10 && pass "the second controls screen shows" ||
  fail "no second controls screen"
harness_key Return
sleep 3
shot=$(harness_shot level-1)
[ "$(harness_colour_count "$shot")" -gt 50 ] && pass "level 1 is drawn" || fail "level 1 looks empty"
drive_until $'fix2\nTugxplOqjvjng\n1' && pass "level 1 won by driving: the slot holds fix2" ||
  fail "level 1 not won: slot $(cat "$slot" 2>/dev/null | tr '\n' '|')"
sleep 1
harness_shot level-2 >/dev/null
# The ending starts once the level is won; skip it once its first picture blinked up.
drive_to_ending || fail "level fix2 not won"
catch_picture ending "$game/2dnImg/IncomingMessage.png" $((w / 2 - 185)) $((h / 2 - 60)) 8 &&
  pass "the ending plays" || fail "the ending's first picture never showed"
harness_key Return
for i in $(seq 1 20); do slot_is $'1\nQARVO\n2' && break; sleep 0.5; done
slot_is $'1\nQARVO\n2' && pass "after the ending the slot holds level 1 and QARVO" ||
  fail "slot after the first ending: $(cat "$slot" 2>/dev/null | tr '\n' '|')"
wait_for_screen title-continue "$game/2dnImg/TitleMenuContinueOption.png" $menu_x $menu_y 20 &&
  pass "the title offers Continue" || fail "no Continue on the title"

# Second game: Continue, both levels again, the ending skipped again.
harness_key Return
sleep 3
drive_until $'fix2\nQARVO\n3' && pass "Continue starts level 1 again" ||
  fail "second level 1 not won: slot $(cat "$slot" 2>/dev/null | tr '\n' '|')"
drive_to_ending || fail "level fix2 not won the second time"
catch_picture ending-2 "$game/2dnImg/IncomingMessage.png" $((w / 2 - 185)) $((h / 2 - 60)) 8 ||
  fail "the second ending's first picture never showed"
harness_key Return
for i in $(seq 1 20); do slot_is $'1\nBrambleHoot\n4' && break; sleep 0.5; done
slot_is $'1\nBrambleHoot\n4' && pass "the second ending writes BrambleHoot" ||
  fail "slot after the second ending: $(cat "$slot" 2>/dev/null | tr '\n' '|')"
ls "$game/SavDat" | grep -qv '^A.kgs$' && fail "stray files in SavDat: $(ls "$game/SavDat")"

harness_close_game
[ "$GAME_STATUS" = 0 ] && pass "the game ends normally" || fail "status $GAME_STATUS"
if [ "$HARNESS_FAILURES" -gt 0 ]; then
  echo "the game's output:"
  cat "$SCRATCH/stdout.txt" "$SCRATCH/stderr.txt"
fi
harness_finish

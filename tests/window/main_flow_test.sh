#!/usr/bin/env bash
# The shipped game as a player starts it, driven with real keys: the intro skipped with
# space, the title menu, Continue greyed for an empty slot and live for one with progress,
# Escape stepping back and then ending the program with status 0; a new game through the
# controls screens to level "1" and its start banner; its pause menu quits back to the title.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/title_menu.sh"

harness_start_xvfb
harness_prepare_game "$HARNESS_QUIET_CONFIG"
game="$SCRATCH/game"
printf '2\nTugxplOqjvjng\n1' >"$game/SavDat/B.kgs"
rm -f "$game/SavDat/A.kgs"
# A flat-colour stand-in makes the start banner easy to find.
convert -size 270x140 xc:'#ff00ff' "$game/2dnImg/GO.png"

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

# The pause menu in level 1: Escape opens it on Resume, the up arrow wraps round to Quit to
# title, Return leaves the level for the title menu, still on slot A.
# pause_distance PICTURE: how far the pause area (300 x 130 at the bottom left) is from the
# picture's lower part, the only part drawn.
pause_distance() { distance_to "$1" 300x130+0+350 300x130+0+270; }
# press_until KEY PICTURE: taps a key briefly until the pause area shows the picture. A menu
# move waits a second of game time after the last, which a slow frame can use up at once, so
# a long press could move twice; a short one may be missed and is simply tapped again.
press_until() {
  local i j
  for i in $(seq 1 10); do
    harness_key "$1" 0.08
    for j in $(seq 1 6); do
      near "$(pause_distance "$2")" && return 0
      sleep 0.25
    done
  done
  return 1
}
for i in $(seq 1 20); do
  [ "$(convert "$(harness_shot banner-gone)" -fill black +opaque '#ff00ff' -fill white -opaque '#ff00ff' \
    -colorspace gray -format '%[fx:mean>0 ? 1 : 0]' info:)" = 0 ] && break
  sleep 0.25
done
press_until Escape pausemenu1.png && pass "Escape in level 1 opens the pause menu on Resume" ||
  fail "no pause menu after Escape ($(pause_distance pausemenu1.png))"
press_until Up pausemenu3.png && pass "the up arrow wraps round to Quit to title" ||
  fail "the pause menu did not reach Quit to title ($(pause_distance pausemenu3.png))"
for i in $(seq 1 10); do
  harness_key Return 0.08
  sleep 0.5
  near "$(pause_distance pausemenu3.png)" || break
done
wait_for_menu TitleMenuPlayOption.png 30 && pass "Quit to title returns to the title menu, slot A on Play" ||
  fail "no title menu after quitting level 1"
harness_close_game
[ "$GAME_STATUS" = 0 ] && pass "closing the window on the title ends with status 0" || fail "status $GAME_STATUS"
harness_finish

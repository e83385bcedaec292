#!/usr/bin/env bash
# The play loop in a real window, in the shipped game as a player reaches it: a save slot
# holding the level "fixture" is continued from the title menu. The start banner drops through
# the screen in the first two seconds; Escape shows the first pause picture, S moves to the
# second and space restarts the level (its banner falls again); P pauses without a picture,
# and the down arrow then moves to the first. Stand-in pictures of one flat colour each make
# what should be on screen easy to find.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/title_menu.sh"

harness_start_xvfb
harness_prepare_game "$HARNESS_QUIET_CONFIG"
game="$SCRATCH/game"
printf '0\n0.002\nEND\nPlayerHoverTank(0,0,0)0\nCrate(2,6,0)30\nWall(8,4,0)0\nFlagpole(0,16,0)0' >"$game/LvlDat/fixture.kgl"
printf 'fixture\nTugxplOqjvjng\n0' >"$game/SavDat/A.kgs"
# Flat-colour stand-ins for the banner and the pause pictures (only rows 270-400 are drawn).
convert -size 270x140 xc:'#ffff00' "$game/2dnImg/GO.png"
for n in 1 2 3; do
  colour=$(echo "#ff0000 #00ff00 #0000ff" | cut -d' ' -f$n)
  convert -size 300x400 xc:"$colour" "$game/2dnImg/pausemenu$n.png"
done

# yellow_in PICTURE: 1 when the picture has any pixel of the banner's pure yellow.
yellow_in() {
  convert "$1" -fill black +opaque '#ffff00' -fill white -opaque '#ffff00' -colorspace gray \
    -format '%[fx:mean>0 ? 1 : 0]' info:
}
# wait_for_banner SECONDS: fast captures until the banner shows; the capture is kept as
# banner-1.xwd.
wait_for_banner() {
  local end=$(($(date +%s) + $1))
  while [ "$(date +%s)" -lt "$end" ]; do
    harness_grab banner-1
    [ "$(yellow_in "$SCRATCH/banner-1.xwd")" = 1 ] && return 0
  done
  return 1
}

skip_intro
tap Return
wait_for_menu TitleMenuContinueOption.png 5 && pass "slot A holds the level fixture: Continue is highlighted" ||
  fail "no live Continue for slot A"
tap Return

# The banner: from its first sight, capture the screen as often as possible for three seconds
# while it falls, then find the rows of pure yellow in each.
if wait_for_banner 30; then
  i=1
  end=$(($(date +%s%N) + 3000000000))
  while [ "$(date +%s%N)" -lt "$end" ] && [ "$i" -lt 40 ]; do
    i=$((i + 1))
    harness_grab "banner-$i"
    sleep 0.05
  done
  shots=$i
else
  shots=0
  fail "Continue did not start the level: no start banner"
fi
positions=()
for i in $(seq 1 "$shots"); do
  shot="$SCRATCH/banner-$i.png"
  convert "$SCRATCH/banner-$i.xwd" "$shot"
  if [ "$(yellow_in "$shot")" = 1 ]; then
    # The bottom edge: the top stays at row 0 while the banner enters from above.
    y=$(convert "$shot" -fill black +opaque '#ffff00' -fill white -opaque '#ffff00' -trim -format '%[fx:page.y+h]' info:)
    [ "${#positions[@]}" -gt 0 ] && [ "${positions[-1]}" = "$y" ] || positions+=("$y")
  fi
done
echo "banner bottom rows: ${positions[*]}"
if [ "${#positions[@]}" -ge 2 ]; then
  sorted=$(printf '%s\n' "${positions[@]}" | sort -n | tr '\n' ' ')
  [ "$sorted" = "$(printf '%s ' "${positions[@]}")" ] && [ "${positions[0]}" != "${positions[-1]}" ] &&
    pass "the start banner drops down the screen" || fail "banner rows do not fall: ${positions[*]}"
else
  fail "the start banner was seen in fewer than two frames"
fi
sleep 1
[ "$(yellow_in "$(harness_shot after-banner)")" = 0 ] && pass "the banner has left after two seconds" ||
  fail "banner still on screen"

# Colour of the pause picture's area: the bottom-left 300 x 130 pixels.
pause_colour() {
  convert "$1" -crop 300x130+0+350 +repage -scale 1x1! -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}
# wait_for_pause_colour NAME WANTED SECONDS: screenshots until the pause area shows the wanted
# colour (a loaded machine can take a while to draw the next frame); prints the last colour.
wait_for_pause_colour() {
  local name=$1 wanted=$2 c="" i
  for i in $(seq 1 $(($3 * 5))); do
    c=$(pause_colour "$(harness_shot "$name")")
    [ "$c" = "$wanted" ] && break
    sleep 0.2
  done
  echo "$c"
}
# press_until KEY COLOUR: taps a key briefly until the pause area shows the colour. A menu
# move waits a second of game time after the last, which a slow frame can use up at once, so
# a long press could move twice; a short one may be missed and is simply tapped again.
press_until() {
  local i
  for i in $(seq 1 15); do
    harness_key "$1" 0.05
    [ "$(wait_for_pause_colour "press-$1" "$2" 1)" = "$2" ] && return 0
  done
  return 1
}

# The pause menu also follows the mouse's height; keep the pointer where the game centres it.
harness_mouse_move 320 240
press_until Escape 255,0,0 && pass "Escape shows the first pause picture" ||
  fail "after Escape the pause area is $(pause_colour "$SCRATCH/press-Escape.png")"
press_until s 0,255,0 && pass "S moves to the second pause picture" ||
  fail "after S the pause area is $(pause_colour "$SCRATCH/press-s.png")"

# Space on the second entry: the menu goes and the level starts again with its banner.
restarted=0
for i in $(seq 1 10); do
  harness_key space 0.05
  if wait_for_banner 3; then
    restarted=1
    break
  fi
done
[ "$restarted" = 1 ] && pass "space on the second entry restarts the level: its banner falls again" ||
  fail "no new start banner after space on the second entry"
# Wait for the restarted level's banner to pass: it would stay where it is while paused.
for i in $(seq 1 40); do
  [ "$(yellow_in "$(harness_shot banner-passing)")" = 0 ] && break
  sleep 0.1
done

# P pauses without a picture; still paused, the down arrow moves the selection on to the first
# picture's entry. Either press may be missed by a slow frame, so both are tried again (P
# while paused, and the down arrow while playing, do nothing).
moved=0
for i in $(seq 1 10); do
  harness_key p 0.05
  sleep 0.5
  c=$(pause_colour "$(harness_shot pause-p)")
  case "$c" in 255,0,0 | 0,255,0 | 0,0,255)
    cp "$SCRATCH/pause-p.png" "$SCRATCH/pause-p-failed.png"
    fail "P showed a pause picture ($c)"
    break
    ;;
  esac
  harness_key Down 0.05
  if [ "$(wait_for_pause_colour pause-p-down 255,0,0 2)" = 255,0,0 ]; then
    moved=1
    break
  fi
done
[ "$moved" = 1 ] && pass "P pauses without a picture, and the down arrow then shows the first pause picture" ||
  fail "after P and down: $(pause_colour "$SCRATCH/pause-p-down.png")"

harness_close_game
[ "$GAME_STATUS" = 0 ] && pass "closing the window ends the game" || fail "status $GAME_STATUS"
harness_finish

#!/usr/bin/env bash
# The play loop in a real window: Escape shows the first pause picture, S or the down arrow
# moves to the second, space restarts the level; P pauses without a picture; the start banner
# drops through the screen in the first two seconds. Fixture pictures of one flat colour each
# make what should be on screen easy to find.
source "$(dirname "$0")/harness.sh"

harness_start_xvfb
harness_prepare_game "DriverType: OpenGL
WindowSize: 640x480
AntiAlias: Off
Shadows: Off
FullScreen: Off
Music: Off"
game="$SCRATCH/game"
cp "$DUSTRUNNER_PLAY_FIXTURE" "$game/play_fixture"
printf '0\n0.002\nEND\nCrate(2,6,0)30\nCrate(-2,6,0)0' >"$game/LvlDat/fixture.kgl"
# Flat-colour stand-ins for the banners and pause pictures (only rows 270-400 are drawn).
convert -size 270x140 xc:'#ffff00' "$game/2dnImg/GO.png"
for n in 1 2 3; do
  colour=$(echo "#ff0000 #00ff00 #0000ff" | cut -d' ' -f$n)
  convert -size 300x400 xc:"$colour" "$game/2dnImg/pausemenu$n.png"
done

harness_start_game ./play_fixture
harness_find_window "Dustrunner!" || { fail "no window"; harness_finish; }

# The banner: sample the screen while it falls and record where the yellow rows are.
positions=()
for i in 1 2 3 4 5 6; do
  shot=$(harness_shot "banner-$i")
  # Mean row of the pure-yellow pixels, or -1 when there are none.
  row=$(convert "$shot" -fill black +opaque '#ffff00' -fill white -opaque '#ffff00' -colorspace gray \
    -format '%[fx:mean>0 ? 1 : 0]' info:)
  if [ "$row" = 1 ]; then
    y=$(convert "$shot" -fill black +opaque '#ffff00' -fill white -opaque '#ffff00' -trim -format '%Y' info: | tr -d '+')
    positions+=("$y")
  fi
  sleep 0.25
done
echo "banner top rows: ${positions[*]}"
if [ "${#positions[@]}" -ge 2 ]; then
  sorted=$(printf '%s\n' "${positions[@]}" | sort -n | tr '\n' ' ')
  [ "$sorted" = "$(printf '%s ' "${positions[@]}")" ] && [ "${positions[0]}" != "${positions[-1]}" ] &&
    pass "the start banner drops down the screen" || fail "banner rows do not fall: ${positions[*]}"
else
  fail "the start banner was seen in fewer than two frames"
fi
sleep 1
shot=$(harness_shot after-banner)
yellow=$(convert "$shot" -fill black +opaque '#ffff00' -fill white -opaque '#ffff00' -colorspace gray -format '%[fx:mean]' info:)
[ "$(echo "$yellow == 0" | bc)" = 1 ] && pass "the banner has left after two seconds" || fail "banner still on screen"

# Colour of the pause picture's area: the bottom-left 300 x 130 pixels.
pause_colour() {
  convert "$1" -crop 300x130+0+350 +repage -scale 1x1! -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

harness_key Escape
sleep 0.5
c=$(pause_colour "$(harness_shot pause-escape)")
[ "$c" = "255,0,0" ] && pass "Escape shows the first pause picture" || fail "after Escape the pause area is $c"

harness_key s 0.3
sleep 0.5
c=$(pause_colour "$(harness_shot pause-down)")
[ "$c" = "0,255,0" ] && pass "S moves to the second pause picture" || fail "after S the pause area is $c"

harness_key space
sleep 1
starts=$(grep -c '^level start fixture' "$SCRATCH/stdout.txt")
[ "$starts" = 2 ] && pass "space on the second entry restarts the level" || fail "level starts: $starts"

# Wait for the restarted level's banner to pass: it would stay where it is while paused.
sleep 2
harness_key p
sleep 0.5
c=$(pause_colour "$(harness_shot pause-p)")
case "$c" in 255,0,0 | 0,255,0 | 0,0,255) fail "P showed a pause picture ($c)" ;; *) pass "P pauses without a picture" ;; esac
# Still paused: the down arrow moves the selection on to the second picture.
harness_key Down 0.3
sleep 0.5
c=$(pause_colour "$(harness_shot pause-p-down)")
[ "$c" = "255,0,0" ] && pass "the down arrow moves in the menu opened with P" || fail "after P and down: $c"

harness_close_game
[ "$GAME_STATUS" = 0 ] && pass "closing the window ends the level" || fail "status $GAME_STATUS"
harness_finish

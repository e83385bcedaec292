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
printf '0\n0.002\nEND\nPlayerHoverTank(0,0,0)0\nCrate(2,6,0)30\nWall(8,4,0)0\nFlagpole(0,16,0)0' >"$game/LvlDat/fixture.kgl"
# Flat-colour stand-ins for the banners and pause pictures (only rows 270-400 are drawn).
convert -size 270x140 xc:'#ffff00' "$game/2dnImg/GO.png"
for n in 1 2 3; do
  colour=$(echo "#ff0000 #00ff00 #0000ff" | cut -d' ' -f$n)
  convert -size 300x400 xc:"$colour" "$game/2dnImg/pausemenu$n.png"
done

harness_start_game ./play_fixture
harness_find_window "Dustrunner!" || { fail "no window"; harness_finish; }

# The banner: capture the screen as often as possible for three seconds while it falls (the
# first frames can be slow while textures load), then find the rows of pure yellow in each.
i=0
end=$(($(date +%s%N) + 3000000000))
while [ "$(date +%s%N)" -lt "$end" ] && [ "$i" -lt 40 ]; do
  i=$((i + 1))
  harness_grab "banner-$i"
  sleep 0.05
done
shots=$i
for i in $(seq 1 "$shots"); do convert "$SCRATCH/banner-$i.xwd" "$SCRATCH/banner-$i.png"; done
positions=()
for i in $(seq 1 "$shots"); do
  shot="$SCRATCH/banner-$i.png"
  seen=$(convert "$shot" -fill black +opaque '#ffff00' -fill white -opaque '#ffff00' -colorspace gray \
    -format '%[fx:mean>0 ? 1 : 0]' info:)
  if [ "$seen" = 1 ]; then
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
shot=$(harness_shot after-banner)
yellow=$(convert "$shot" -fill black +opaque '#ffff00' -fill white -opaque '#ffff00' -colorspace gray -format '%[fx:mean]' info:)
[ "$(echo "$yellow == 0" | bc)" = 1 ] && pass "the banner has left after two seconds" || fail "banner still on screen"

# Colour of the pause picture's area: the bottom-left 300 x 130 pixels.
pause_colour() {
  convert "$1" -crop 300x130+0+350 +repage -scale 1x1! -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# wait_for_pause_colour NAME WANTED: screenshots for up to three seconds until the pause area
# shows the wanted colour (a loaded machine can take a while to draw the next frame); prints
# the last colour seen.
wait_for_pause_colour() {
  local name=$1 wanted=$2 c="" i
  for i in $(seq 1 15); do
    c=$(pause_colour "$(harness_shot "$name")")
    [ "$c" = "$wanted" ] && break
    sleep 0.2
  done
  echo "$c"
}

# Keys are polled once a frame and a slow frame lets the menu move again at once, so each key
# is tapped briefly until the program reports that the menu changed.
press_until() {
  local key=$1 pattern=$2 tries
  local seen
  seen=$(wc -l <"$SCRATCH/stdout.txt")
  for tries in $(seq 1 30); do
    harness_key "$key" 0.05
    sleep 0.2
    tail -n +"$((seen + 1))" "$SCRATCH/stdout.txt" | grep -q "$pattern" && return 0
  done
  return 1
}

press_until Escape 'paused=1 selection=1 mode=5' || fail "Escape did not open the pause menu"
c=$(wait_for_pause_colour pause-escape 255,0,0)
[ "$c" = "255,0,0" ] && pass "Escape shows the first pause picture" || fail "after Escape the pause area is $c"

press_until s 'paused=1 selection=2' || fail "S did not move in the pause menu"
c=$(wait_for_pause_colour pause-down 0,255,0)
[ "$c" = "0,255,0" ] && pass "S moves to the second pause picture" || fail "after S the pause area is $c"

press_until space 'paused=0 selection=2 mode=4' || fail "space did not confirm"
for i in $(seq 1 50); do
  [ "$(grep -c '^level start fixture' "$SCRATCH/stdout.txt")" -ge 2 ] && break
  sleep 0.1
done
starts=$(grep -c '^level start fixture' "$SCRATCH/stdout.txt")
[ "$starts" = 2 ] && pass "space on the second entry restarts the level" || fail "level starts: $starts"

# Wait for the restarted level's banner to pass: it would stay where it is while paused.
sleep 2.5
press_until p 'paused=1 selection=0' || fail "P did not pause"
sleep 0.5
c=$(pause_colour "$(harness_shot pause-p)")
case "$c" in 255,0,0 | 0,255,0 | 0,0,255) fail "P showed a pause picture ($c)" ;; *) pass "P pauses without a picture" ;; esac
# Still paused: the down arrow moves the selection on to the first picture's entry.
press_until Down 'paused=1 selection=1 mode=5$' || fail "the down arrow did not move"
c=$(wait_for_pause_colour pause-p-down 255,0,0)
[ "$c" = "255,0,0" ] && pass "the down arrow moves in the menu opened with P" || fail "after P and down: $c"

harness_close_game
[ "$GAME_STATUS" = 0 ] && pass "closing the window ends the level" || fail "status $GAME_STATUS"
harness_finish

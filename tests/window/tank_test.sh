#!/usr/bin/env bash
# The player's hover tank in a real window, driven with real keys: space fires an air blast
# (the frame brightens and the crate in front is shoved), W drives the tank forward and the
# arrow keys turn it (what is on screen changes with it), touching the flagpole with no enemy
# left shows the VICTORY banner; and in cannon mode, a shell fired at a wall leaves its rubble.
# The fixture program reports the tank, the crate and the rubble on standard output, so the
# script can wait for what it expects instead of guessing at timings.
source "$(dirname "$0")/harness.sh"

harness_start_xvfb
config="DriverType: OpenGL
WindowSize: 640x480
AntiAlias: Off
Shadows: Off
FullScreen: Off
Music: Off"
harness_prepare_game "$config"
game="$SCRATCH/game"
cp "$DUSTRUNNER_PLAY_FIXTURE" "$game/play_fixture"
# A flat magenta stand-in for the VICTORY banner, easy to find on screen.
convert -size 500x140 xc:'#ff00ff' "$game/2dnImg/VICTORY.png"

# last_report PREFIX: the newest line of the fixture's output starting with PREFIX.
last_report() { grep "^$1" "$SCRATCH/stdout.txt" | tail -n 1; }
# field LINE NAME: the value of NAME=... in a report line.
field() { echo "$1" | tr ' ' '\n' | sed -n "s/^$2=//p"; }
# wait_for PATTERN SECONDS: true once a report line matches.
wait_for() {
  local i
  for i in $(seq 1 $(($2 * 10))); do
    grep -q "$1" "$SCRATCH/stdout.txt" && return 0
    sleep 0.1
  done
  return 1
}
# How different two screenshots are, 0..1 (mean absolute error).
difference() { compare -metric MAE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/'; }

# --- The air-blast tank: fire, drive, turn, win. ---
printf '0\n0.002\nEND\nPlayerHoverTank(0,0,0)0\nCrate(0.6,6,0)0\nWall(9,6,0)90\nFlagpole(-6,20,0)0' \
  >"$game/LvlDat/fixture.kgl"
harness_start_game ./play_fixture
harness_find_window "Dustrunner!" || { fail "no window"; harness_finish; }
wait_for '^level start fixture' 20 || fail "the level did not start"
# The tank drops in from 10 units up; wait until it has landed and the start banner has gone.
wait_for '^tank .* z=0.0 ' 20 || fail "the tank did not land"
sleep 2.5

# Brightness of the ground in front of the tank, where the blast goes off.
# The flash is faint on bright sand and short: grab a dozen frames and ask for a clear rise over the
# still scene, not a fixed glare.
front() { convert "$1" -crop 240x200+200+130 +repage -colorspace Gray -format '%[fx:mean]' info:; }
crate_before=$(last_report crate)
harness_grab blast-0
lit0=$(front "$SCRATCH/blast-0.xwd")
xdotool keydown --window "$GAME_WINDOW" space
for i in $(seq 1 12); do
  harness_grab "blast-$i"
  [ "$i" = 2 ] && xdotool keyup --window "$GAME_WINDOW" space
  sleep 0.05
done
brightest=0
for i in $(seq 1 12); do
  lit=$(front "$SCRATCH/blast-$i.xwd")
  if [ "$(echo "$lit > $brightest" | bc)" = 1 ]; then
    brightest=$lit
    convert "$SCRATCH/blast-$i.xwd" "$SCRATCH/blast-brightest.png"
  fi
done
[ "$(echo "$brightest > $lit0 + 0.006" | bc)" = 1 ] && pass "the blast brightens the frame ($lit0 -> $brightest)" ||
  fail "no flash from the blast ($lit0 -> $brightest)"
sleep 2
crate_after=$(last_report crate)
echo "crate before: $crate_before / after: $crate_after"
cy0=$(field "$crate_before" y)
cy1=$(field "$crate_after" y)
[ "$(echo "$cy1 > $cy0 + 0.5" | bc)" = 1 ] && pass "the blast shoves the crate ($cy0 -> $cy1)" ||
  fail "the crate did not move: $cy0 -> $cy1"

before=$(last_report tank)
shot_a=$(harness_shot drive-before)
harness_key w 0.6
sleep 0.3
after=$(last_report tank)
shot_b=$(harness_shot drive-after)
echo "before: $before / after: $after"
y0=$(field "$before" y)
y1=$(field "$after" y)
[ "$(echo "$y1 > $y0 + 0.3" | bc)" = 1 ] && pass "W drives the tank forward ($y0 -> $y1)" ||
  fail "W did not drive the tank: $y0 -> $y1"
d=$(difference "$shot_a" "$shot_b")
[ "$(echo "$d > 0.005" | bc)" = 1 ] && pass "the picture changes as the tank drives ($d)" ||
  fail "the screen did not change while driving ($d)"

harness_key Right 0.5
sleep 0.3
turned=$(last_report tank)
shot_c=$(harness_shot turned)
a=$(field "$turned" angle)
[ "$(echo "$a > 5" | bc)" = 1 ] && pass "the right arrow turns the tank clockwise (angle $a)" ||
  fail "the right arrow did not turn the tank (angle $a)"
d=$(difference "$shot_b" "$shot_c")
[ "$(echo "$d > 0.005" | bc)" = 1 ] && pass "the picture changes as the tank turns ($d)" ||
  fail "the screen did not change while turning ($d)"
harness_key Left 0.5
sleep 0.3
a2=$(field "$(last_report tank)" angle)
[ "$(echo "$a2 < $a - 5" | bc)" = 1 ] && pass "the left arrow turns it back ($a -> $a2)" ||
  fail "the left arrow did not turn the tank ($a -> $a2)"

# No enemy in the level: drive into the flagpole at (-6, 20). Turn on the spot while the pole is
# well off the nose and drive only when it is nearly ahead, so a fast machine cannot carry the tank
# past the pole; the bearing is a full atan2, so a tank that did overshoot turns back.
driving=0
for i in $(seq 1 200); do
  grep -q 'mode=2' "$SCRATCH/stdout.txt" && break
  t=$(last_report tank)
  # How far the pole is off the nose in degrees (clockwise positive, -180..180).
  off=$(awk -v x="$(field "$t" x)" -v y="$(field "$t" y)" -v a="$(field "$t" angle)" 'BEGIN {
    d = atan2(-6 - x, 20 - y) * 45 / atan2(1, 1) - a
    while (d > 180) d -= 360
    while (d < -180) d += 360
    printf "%d", d }')
  if [ "${off#-}" -gt 12 ]; then
    [ "$driving" = 1 ] && xdotool keyup --window "$GAME_WINDOW" w && driving=0
  elif [ "$driving" = 0 ]; then
    xdotool keydown --window "$GAME_WINDOW" w && driving=1
  fi
  if [ "$off" -gt 3 ]; then
    harness_key Right 0.04
  elif [ "$off" -lt -3 ]; then
    harness_key Left 0.04
  else
    sleep 0.1
  fi
done
xdotool keyup --window "$GAME_WINDOW" w
wait_for 'mode=2' 2 && pass "touching the flagpole wins the level" || fail "no win at the flagpole: $(last_report tank)"
seen=0
for i in $(seq 1 20); do
  shot=$(harness_shot victory)
  magenta=$(convert "$shot" -fill black +opaque '#ff00ff' -fill white -opaque '#ff00ff' -colorspace gray -format '%[fx:mean]' info:)
  [ "$(echo "$magenta > 0.05" | bc)" = 1 ] && seen=1 && break
  sleep 0.2
done
[ "$seen" = 1 ] && pass "the VICTORY banner shows" || fail "no VICTORY banner on screen"
harness_close_game

# --- Cannon mode: a shell at a wall leaves rubble. ---
printf '0\n0.002\nEND\nPlayerHoverTank(0,0,0)0\nWall(0,9,0)0\nCrate(6,0,0)0\nFlagpole(-8,12,0)0' \
  >"$game/LvlDat/fixture.kgl"
: >"$SCRATCH/stdout.txt"
harness_start_game ./play_fixture cannon
harness_find_window "Dustrunner!" || { fail "no window in cannon mode"; harness_finish; }
wait_for '^tank .* z=0.0 ' 20 || fail "the cannon tank did not land"
sleep 2.5
wall_before=$(harness_shot wall-before)
harness_key space 0.1
wait_for '^rubble 1' 10 && pass "a shell at the wall leaves rubble" || fail "no rubble: $(last_report rubble)"
sleep 3
wall_after=$(harness_shot wall-after)
d=$(difference "$wall_before" "$wall_after")
[ "$(echo "$d > 0.005" | bc)" = 1 ] && pass "the wall's place looks different ($d)" || fail "the wall looks the same ($d)"
harness_close_game
[ "$GAME_STATUS" = 0 ] && pass "closing the window ends the level" || fail "status $GAME_STATUS"
harness_finish

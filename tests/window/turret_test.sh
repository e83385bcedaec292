#!/usr/bin/env bash
# A turret against the player's tank in a real OpenGL window, with real keys: the turret turns
# to the tank and fires, the tank's air blast (space held) throws the shell back, the turret's
# wreck glows and burns, explodes, and the pilot cheers. The fixture program holds the world
# still at each moment worth a picture.
source "$(dirname "$0")/harness.sh"

fixture=${DUSTRUNNER_TURRET_FIXTURE:?DUSTRUNNER_TURRET_FIXTURE names the turret_fixture program}
harness_start_xvfb
harness_prepare_game "$HARNESS_QUIET_CONFIG"
game="$SCRATCH/game"
cp "$fixture" "$game/turret_fixture"
printf '0\n0.002\nEND\nDune1(-20,30,0)15\nPlayerHoverTank(0,0,0)0\nEnemyTurret(0,10,0)0' >"$game/LvlDat/fixture.kgl"

# Waits up to $2 seconds for a line in the program's standard output.
wait_for_line() {
  local i
  for i in $(seq 1 $(($2 * 10))); do
    grep -qx "$1" "$SCRATCH/stdout.txt" 2>/dev/null && return 0
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Red pixels where the turret stands (10 units ahead of the chase camera): its red cap, and
# once wrecked its whole glowing hull. The sand is far less red than either.
red_pixels() {
  convert "$1" -crop 160x120+275+110 +repage -fx 'r - g > 0.22 && r - b > 0.2 ? 1 : 0' -colorspace Gray \
    -format '%[fx:mean*w*h]' info:
}
# Pixels burnt white by fire where the turret stands (10 units ahead of the chase camera).
white_pixels() {
  convert "$1" -crop 160x120+275+110 +repage -fx 'r > 0.95 && g > 0.9 && b > 0.75 ? 1 : 0' -colorspace Gray \
    -format '%[fx:mean*w*h]' info:
}

harness_start_game ./turret_fixture
harness_find_window "Dustrunner!" || { fail "no window ($(cat "$SCRATCH/stderr.txt"))"; harness_finish; }

if wait_for_line "turret seen" 30; then
  sleep 0.5
  seen=$(harness_shot turret)
  touch "$game/continue-1"
  pass "the level starts with the turret in front of the tank"
else
  fail "the turret never showed: $(cat "$SCRATCH/stdout.txt")"
fi
# The turret starts facing away; it turns to the tank, then fires. Only then does the player
# hold the fire key, so the pictures are not clouded by the blasts' dust.
wait_for_line "turret fired" 30 && pass "the turret turned to the tank and fired" || fail "the turret never fired"
xdotool keydown --window "$GAME_WINDOW" space
# Let go once the shell is back where it came from, so the tank stops backing off its recoil.
wait_for_line "turret hit" 30 || fail "the turret was never hit"
xdotool keyup --window "$GAME_WINDOW" space
if wait_for_line "turret wrecked" 60; then
  sleep 0.5
  wreck=$(harness_shot wreck)
  touch "$game/continue-2"
  pass "its own shell, blown back, wrecked the turret"
else
  fail "the turret was never wrecked: $(cat "$SCRATCH/stdout.txt")"
fi
if wait_for_line "turret destroyed" 30; then
  sleep 0.5
  blast=$(harness_shot explosion)
  touch "$game/continue-3"
  pass "the wreck exploded and is gone"
else
  fail "the wreck never exploded"
fi
wait_for_line "pilot cheers" 10 && pass "the pilot cheers" || fail "the pilot did not cheer"
sleep 1.5
after=$(harness_shot after)
harness_close_game

if [ -n "${seen:-}" ] && [ -n "${wreck:-}" ] && [ -n "${blast:-}" ]; then
  seen_red=$(red_pixels "$seen")
  wreck_red=$(red_pixels "$wreck")
  after_red=$(red_pixels "$after")
  echo "red pixels: turret $seen_red, wreck $wreck_red, after $after_red"
  awk -v w="$wreck_red" -v s="$seen_red" 'BEGIN { exit !(w > s * 1.5) }' &&
    pass "the wreck glows red" || fail "no red glow on the wreck ($wreck_red against $seen_red)"
  awk -v a="$after_red" -v w="$wreck_red" 'BEGIN { exit !(a < w / 2) }' &&
    pass "the glow is gone with the turret" || fail "still glowing after the explosion ($after_red)"
  blast_white=$(white_pixels "$blast")
  after_white=$(white_pixels "$after")
  echo "white-hot pixels where the turret stood: explosion $blast_white, after $after_white"
  # The explosion's size is drawn at random: runs have shown 159 to 298 white-hot pixels here,
  # against none once it has gone.
  awk -v b="$blast_white" -v a="$after_white" 'BEGIN { exit !(b > a + 100) }' &&
    pass "the explosion flares white where the turret stood" || fail "no flare of the explosion ($blast_white against $after_white)"
fi

harness_finish

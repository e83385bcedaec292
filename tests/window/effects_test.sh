#!/usr/bin/env bash
# A destructible wall's burst of 34 effects in a real OpenGL window: the additive squares
# make the picture brighter than the same scene without them, and once they have died the
# picture is the plain scene again.
source "$(dirname "$0")/harness.sh"

demo=${DUSTRUNNER_EFFECTS_DEMO:?DUSTRUNNER_EFFECTS_DEMO names the effects_demo program}
harness_start_xvfb
harness_prepare_game "$HARNESS_QUIET_CONFIG"

# Waits up to $1 seconds for a line in the program's standard output.
wait_for_line() {
  local i
  for i in $(seq 1 $(($2 * 10))); do
    grep -qx "$1" "$SCRATCH/stdout.txt" 2>/dev/null && return 0
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The plain scene.
harness_start_game "$demo" plain
if ! harness_find_window "Dustrunner!"; then
  fail "plain: no window ($(cat "$SCRATCH/stderr.txt"))"
  harness_finish
fi
sleep 1.5
plain=$(harness_settled_shot plain)
harness_close_game
[ "$GAME_STATUS" = 0 ] && pass "plain: ends with status 0 when closed" || fail "plain: closing gave '$GAME_STATUS'"

# The same scene with the burst, held still for the picture, then let go.
harness_start_game "$demo"
if ! harness_find_window "Dustrunner!"; then
  fail "burst: no window ($(cat "$SCRATCH/stderr.txt"))"
  harness_finish
fi
wait_for_line "effects: 34" 10 && pass "the burst has 34 effects" || fail "burst: $(head -n 3 "$SCRATCH/stdout.txt")"
sleep 1.5
burst=$(harness_settled_shot burst)
touch "$SCRATCH/game/release-effects"
if wait_for_line "effects gone" 20; then
  pass "every effect died and was removed"
else
  fail "the effects did not die: $(cat "$SCRATCH/stdout.txt")"
fi
sleep 1
after=$(harness_settled_shot after)
harness_close_game
[ "$GAME_STATUS" = 0 ] && pass "burst: ends with status 0 when closed" || fail "burst: closing gave '$GAME_STATUS'"

plain_light=$(harness_brightness "$plain")
burst_light=$(harness_brightness "$burst")
after_light=$(harness_brightness "$after")
echo "mean brightness: plain $plain_light, burst $burst_light, after $after_light"
awk -v b="$burst_light" -v p="$plain_light" 'BEGIN { exit !(b > p + 0.01) }' &&
  pass "the burst glows: brighter than the plain scene" || fail "the burst is not brighter ($burst_light vs $plain_light)"
brighter=$(convert "$burst" "$plain" -compose minus_src -composite -colorspace Gray -threshold 10% -format '%[fx:mean*w*h]' info:)
awk -v n="$brighter" 'BEGIN { exit !(n > 5000) }' && pass "$brighter pixels lit up by the burst" ||
  fail "only $brighter pixels lit up by the burst"
# Additive squares only ever add light: no pixel of the burst is darker than the plain scene.
darker=$(harness_describe_mask "$(harness_difference_mask "$plain" "$burst" 8)")
awk -v d="${darker%% *}" 'BEGIN { exit !(d < 50) }' && pass "nothing drawn darker than the scene ($darker)" ||
  fail "$darker darker with the burst than without"
changed=$(harness_describe_mask "$(harness_difference_mask "$plain" "$after" 3 difference)")
awk -v c="${changed%% *}" 'BEGIN { exit !(c < 50) }' && pass "after the burst the plain scene is back ($changed differ)" ||
  fail "after the burst $changed still differ from the plain scene"

harness_finish

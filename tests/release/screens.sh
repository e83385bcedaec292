#!/usr/bin/env bash
# Screen checks for the release tests, sourced after tests/window/harness.sh: find a picture of
# the game folder on a screenshot, wait for it, catch one that only blinks past, and drive the
# tank until a level gives way to the ending.

# The picture a screen area should match, as drawn over black at full brightness.
over_black() { convert "$1" -background black -flatten "$2"; }
# matches SHOT PICTURE X Y: the picture is on the screenshot at (X, Y), within a small error.
# What the last comparison measured (or why it could not) is left in $MATCH_REPORT.
MATCH_REPORT=""
matches() {
  local area
  area=$(identify -format '%wx%h' "$2")
  convert "$1" -crop "$area+$3+$4" +repage "$SCRATCH/crop.png"
  over_black "$2" "$SCRATCH/want.png"
  local output error
  output=$(compare -metric RMSE "$SCRATCH/crop.png" "$SCRATCH/want.png" null: 2>&1)
  # The normalised distance is the last number in brackets; anything else on the output (a
  # library's warning, an error) must not be read as a distance.
  error=$(printf '%s\n' "$output" | sed -n 's/.*(\([0-9.e+-]*\))[[:space:]]*$/\1/p' | tail -n 1)
  MATCH_REPORT="shot $(identify -format '%wx%h' "$1" 2>&1), picture $area at +$3+$4, distance ${error:-none}: $output"
  [ -n "$error" ] && awk -v e="$error" 'BEGIN {exit !(e + 0 < 0.08)}'
}
# wait_for_screen NAME PICTURE X Y SECONDS: screenshots until the picture shows; when it never
# does, says what the last look saw.
wait_for_screen() {
  local i shot
  for i in $(seq 1 $(($5 * 2))); do
    shot=$(harness_shot "$1")
    matches "$shot" "$2" "$3" "$4" && return 0
    sleep 0.5
  done
  echo "$1: $(basename "$2") not seen; last look: $MATCH_REPORT; window $(harness_window_geometry)"
  return 1
}
# catch_picture NAME PICTURE X Y SECONDS: fast captures for a while, then whether any of them
# shows the picture (for pictures that only blink past).
catch_picture() {
  local i=0 end=$(($(date +%s%N) + $5 * 1000000000))
  while [ "$(date +%s%N)" -lt "$end" ]; do
    i=$((i + 1))
    harness_grab "$1-$i"
    sleep 0.05
  done
  local n
  for n in $(seq 1 "$i"); do
    convert "$SCRATCH/$1-$n.xwd" "$SCRATCH/$1-$n.png" && rm -f "$SCRATCH/$1-$n.xwd"
    if matches "$SCRATCH/$1-$n.png" "$2" "$3" "$4"; then
      cp "$SCRATCH/$1-$n.png" "$SCRATCH/$1.png"
      rm -f "$SCRATCH/$1"-*.xwd "$SCRATCH/$1"-*.png
      return 0
    fi
  done
  rm -f "$SCRATCH/$1"-*.png
  echo "$1: $(basename "$2") not caught in $i captures; last look: $MATCH_REPORT"
  return 1
}
# drive_to_ending: W held in bursts until the level gives way to the black of the ending.
drive_to_ending() {
  local i
  for i in $(seq 1 40); do
    harness_key w 0.5
    [ "$(awk -v b="$(harness_brightness "$(harness_shot driving)")" 'BEGIN {print (b < 0.02)}')" = 1 ] && return 0
  done
  return 1
}

#!/usr/bin/env bash
# The game starts in a real window, says only its banner, honours the window size of
# Config.txt, draws a real picture, and ends cleanly when its window is closed.
source "$(dirname "$0")/harness.sh"

expected_stdout=$'Loading... \nKestrel Physics Engine v0.1 '

# Without a display the game cannot start: it must say so and end with status 1.
harness_prepare_game
(cd "$SCRATCH/game" && env -u DISPLAY timeout 20 ./Dustrunner >"$SCRATCH/nodisplay.txt" 2>/dev/null)
status=$?
[ "$status" -eq 1 ] && pass "no display: status 1" || fail "no display: status $status, wanted 1"
lines=$(wc -l <"$SCRATCH/nodisplay.txt")
grep -q 'cannot open a window' "$SCRATCH/nodisplay.txt" && [ "$lines" -eq 3 ] &&
  pass "no display: one line says why" || fail "no display: output was: $(cat "$SCRATCH/nodisplay.txt")"

harness_start_xvfb

for setup in "none:640x480" "DriverType: OpenGL
WindowSize: 800x600
AntiAlias: Off
Shadows: Off
FullScreen: Off
Music: Off:800x600" "DriverType: Direct3D9
WindowSize: 1024x768:1024x768"; do
  config=${setup%:*}
  want=${setup##*:}
  if [ "$config" = none ]; then harness_prepare_game; label="no Config.txt"; else
    harness_prepare_game "$config"; label="Config.txt $(echo "$config" | sed -n 2p)"; fi
  harness_start_game
  if ! harness_find_window "Dustrunner!"; then
    fail "$label: no window captioned Dustrunner! ($(cat "$SCRATCH/stdout.txt"))"
    continue
  fi
  pass "$label: window captioned Dustrunner!"
  size=$(harness_window_size)
  [ "$size" = "$want" ] && pass "$label: window $size" || fail "$label: window $size, wanted $want"
  sleep 1.5
  shot=$(harness_shot "first-frames-$want")
  colours=$(harness_colour_count "$shot")
  [ "$colours" -gt 1 ] && pass "$label: first frames have $colours colours" ||
    fail "$label: first frames are one flat colour"
  harness_close_game
  [ "$GAME_STATUS" = 0 ] && pass "$label: closing the window ends with status 0" ||
    fail "$label: closing the window gave '$GAME_STATUS'"
  out=$(cat "$SCRATCH/stdout.txt")
  [ "$out" = "$expected_stdout" ] && [ "$(wc -l <"$SCRATCH/stdout.txt")" -eq 2 ] &&
    pass "$label: stdout is exactly the two banner lines" || fail "$label: stdout was: $out"
done

harness_finish

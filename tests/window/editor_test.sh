#!/usr/bin/env bash
# The level editor in the shipped game, reached as a designer reaches it: on the title menu
# E alone does nothing, B switches debug mode on and then E opens the editor's three windows.
# A definition chosen in the toolbox list is placed with a right click (snapped to the grid
# once the check box is ticked); the file dialog walks into LvlDat and picks a level file,
# whose name Save then uses; the level is written into LvlDat and nowhere else; Exit
# returns to the title menu.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/title_menu.sh"

harness_start_xvfb
harness_prepare_game "$HARNESS_QUIET_CONFIG"
game="$SCRATCH/game"
# The level the file dialog picks; it sorts first among the level files.
printf '0\n0.002\nEND\n' >"$game/LvlDat/0draft.kgl"
# A folder named like the level folder where the dialog goes: a save that followed the
# dialog's working directory would land in it.
mkdir "$game/LvlDat/LvlDat"

# share_of CROP COLOUR_TEST: the share of pixels of a crop (WxH+X+Y) of the last screenshot
# that pass an fx test, 0..1.
share_of() { convert "$SCRATCH/screen.png" -crop "$1" +repage -fx "$2" -colorspace gray -format '%[fx:mean]' info:; }
white() { share_of "$1" 'r>0.97 && g>0.97 && b>0.97 ? 1 : 0'; }
green() { share_of "$1" 'g>0.8 && r<0.4 && b<0.4 ? 1 : 0'; }
grey() { share_of "$1" 'abs(r-b)<0.04 && abs(r-g)<0.04 ? 1 : 0'; }

# editor_windows: how many of the three windows show now, each by its white edit box and the
# grey close button at the right end of its title bar (the sand is neither).
editor_windows() {
  harness_shot screen >/dev/null
  local count=0 window
  for window in "71x10+57+145 12x12+138+104" "86x11+507+227 12x12+583+204" "86x11+407+77 12x12+533+54"; do
    [ "$(echo "$(white "${window% *}") > 0.7 && $(grey "${window#* }") > 0.9" | bc)" = 1 ] && count=$((count + 1))
  done
  echo "$count"
}
# wait_for_windows COUNT SECONDS
wait_for_windows() {
  local i n
  for i in $(seq 1 $(($2 * 4))); do
    n=$(editor_windows)
    [ "$n" = "$1" ] && return 0
    sleep 0.25
  done
  echo "$n editor windows on screen"
  return 1
}
# A click as a hand makes it: the editor reads a button held over at least one frame.
click_at() {
  harness_mouse_move "$1" "$2"
  sleep 0.2
  xdotool mousedown --window "$GAME_WINDOW" "${3:-1}"
  sleep 0.3
  xdotool mouseup --window "$GAME_WINDOW" "${3:-1}"
  sleep 0.3
}
double_click_at() {
  harness_mouse_move "$1" "$2"
  sleep 0.2
  xdotool click --window "$GAME_WINDOW" --repeat 2 --delay 120 1
  sleep 0.5
}

skip_intro
tap e
sleep 1
[ "$(editor_windows)" = 0 ] && pass "E without debug mode leaves the title menu as it is" ||
  fail "E opened something without debug mode"
tap b
tap e
wait_for_windows 3 15 && pass "B, then E opens the editor with its File, Toolbox and Level windows" ||
  fail "the editor's windows did not show"
cp "$SCRATCH/screen.png" "$SCRATCH/editor.png"

# The toolbox list holds the definitions in the order the file system lists them (by name,
# ignoring case), one row of 14 pixels each from y = 247. Tick "Snap to grid", choose Crate.
row=$(ls "$game/NdeDat" | sed -n 's/\.kgn$//p' | sort -f | grep -n -x Crate | cut -d: -f1)
click_at 512 387
click_at 540 $((247 + (row - 1) * 14))
# Place it right of and below the middle of the view, on bare sand.
harness_shot screen >/dev/null
before=$(green 60x60+350+270)
click_at 380 300 3
for i in $(seq 1 12); do
  harness_shot screen >/dev/null
  after=$(green 60x60+350+270)
  [ "$(echo "$after > $before + 0.01" | bc)" = 1 ] && break
  sleep 0.25
done
[ "$(echo "$after > $before + 0.01" | bc)" = 1 ] &&
  pass "a right click places the chosen definition: its green outline shows ($before -> $after)" ||
  fail "no new outline where the right click was ($before -> $after)"
cp "$SCRATCH/screen.png" "$SCRATCH/placed.png"

# The file dialog: a double click goes into LvlDat (the third row, after ".." and "2dnImg"),
# the first level file there (after ".." and the folder LvlDat) is chosen with OK and fills
# the name box; Save writes that level.
touch "$SCRATCH/before-save"
sleep 1
click_at 140 150
double_click_at 200 206
click_at 200 206
click_at 450 155
[ "$(editor_windows)" = 3 ] && pass "the file dialog closed after the choice" || fail "the file dialog is still open"
click_at 78 132
for i in $(seq 1 20); do
  grep -q '^Crate(' "$game/LvlDat/0draft.kgl" && break
  sleep 0.25
done
saved=$(cat "$game/LvlDat/0draft.kgl")
echo "saved level:"
echo "$saved" | sed 's/^/  /'
crate=$(echo "$saved" | grep '^Crate(' | tail -n 1)
# Every object of the title level (the world the editor opened on) is in the saved level,
# plus the one crate placed; the counts are by name, as the objects have moved since.
missing=$(
  {
    tail -n +4 "$game/LvlDat/title.kgl"
    echo
    echo "Crate(new)"
    echo "--- saved"
    tail -n +4 "$game/LvlDat/0draft.kgl"
  } | awk -F'(' 'NF > 1 && !saved { want[$1]++ } /^--- saved/ { saved = 1 } NF > 1 && saved { have[$1]++ }
      END { for (n in want) if (have[n] < want[n]) printf "%s %d/%d ", n, have[n], want[n] }'
)
[ -z "$missing" ] && [ "$(head -n 3 "$game/LvlDat/0draft.kgl")" = "$(head -n 3 "$game/LvlDat/title.kgl")" ] &&
  pass "Save writes LvlDat/0draft.kgl, the name the dialog chose: the title's world and the crate" ||
  fail "the saved level lacks objects (saved/wanted): $missing"
# Right of and below the middle: x > 0 and y < 0, both on the grid of 0.25.
echo "$crate" | awk -F'[(),]' '{ x = $2; y = $3; exit !(x > 0 && y < 0 && x * 4 == int(x * 4) && y * 4 == int(y * 4) && $4 == 0 && $5 == "0") }' &&
  pass "the crate is saved where it was placed, on the grid: $crate" || fail "crate line: '$crate'"
stray=$(find "$SCRATCH" -name '*.kgl' -newer "$SCRATCH/before-save" ! -path "$game/LvlDat/0draft.kgl")
[ -z "$stray" ] && pass "no level file was written anywhere else" || fail "level files written elsewhere: $stray"

click_at 126 185
wait_for_windows 0 10 && pass "Exit closes the editor's windows" || fail "the editor's windows stayed"
wait_for_menu TitleMenuSlotA.png 10 && pass "Exit returns to the title menu" || fail "no title menu after Exit"
tap Escape
harness_wait_game 10
[ "$GAME_STATUS" = 0 ] && pass "Escape on the title still ends the program with status 0" ||
  fail "program status $GAME_STATUS"
harness_finish

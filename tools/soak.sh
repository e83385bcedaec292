#!/usr/bin/env bash
# A long soak of the real game under Xvfb with random but plausible input: driving, turning,
# firing, pausing, restarting, quitting to the title and starting again, across every shipped
# level. Meant for the AddressSanitizer + UndefinedBehaviorSanitizer build. Fails on a
# sanitizer report, a crash, a hang (the window stops answering) or resident memory that grows
# more than 10 % between the first and the last sixth of the run (five minutes of thirty).
#
#   tools/soak.sh GAME_DIR SECONDS [PROGRAM]
#
# GAME_DIR is a built game folder (its data is copied to a scratch folder); PROGRAM is the
# binary to run there, by default GAME_DIR/Dustrunner. For the sanitizer soak:
#   cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUSTRUNNER_SANITIZE=ON -DDUSTRUNNER_MEDIA=OFF
#   cmake --build build-asan -j2 --target Dustrunner
#   tools/soak.sh build/game 1800 build-asan/game/Dustrunner
# The window close helper comes from DUSTRUNNER_CLOSE_WINDOW or GAME_DIR/../tests/close_window.
set -u
game_dir=$(cd "${1:?usage: soak.sh GAME_DIR SECONDS [PROGRAM]}" && pwd)
duration=${2:?usage: soak.sh GAME_DIR SECONDS [PROGRAM]}
program=$(readlink -f "${3:-$game_dir/Dustrunner}")
export DUSTRUNNER_GAME_DIR=$game_dir
export DUSTRUNNER_CLOSE_WINDOW=${DUSTRUNNER_CLOSE_WINDOW:-$game_dir/../tests/close_window}
[ -x "$program" ] || { echo "no program $program"; exit 2; }
[ -x "$DUSTRUNNER_CLOSE_WINDOW" ] || { echo "no close_window helper at $DUSTRUNNER_CLOSE_WINDOW"; exit 2; }
# shellcheck source=../tests/window/harness.sh
. "$(dirname "$0")/../tests/window/harness.sh"
# shellcheck source=../tests/release/screens.sh
. "$(dirname "$0")/../tests/release/screens.sh"

# Every level a player reaches; the title's backdrop is played by the title screen itself.
levels=()
for file in "$game_dir"/LvlDat/*.kgl; do
  name=$(basename "$file" .kgl)
  [ "$name" = title ] || [ "$name" = testBackup ] || levels+=("$name")
done
[ ${#levels[@]} -gt 0 ] || { echo "no levels in $game_dir/LvlDat"; exit 2; }

harness_start_xvfb 1024x768x24
harness_prepare_game $'DriverType: OpenGL\nWindowSize: 640x480\nAntiAlias: Off\nShadows: Off\nFullScreen: Off\nMusic: On'
level_index=0
# Slot A holds the level that Continue starts; the soak moves it on at each visit to the title.
# The game replaces the slot file (a new inode) when a level other than "1" starts, which shows
# that the visit reached the level.
set_slot_level() {
  printf '%s\nTugxplOqjvjng\n0' "${levels[$1]}" >"$SCRATCH/game/SavDat/A.kgs"
  slot_inode=$(stat -c %i "$SCRATCH/game/SavDat/A.kgs")
}
declare -A entered=()
set_slot_level 0

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0:quarantine_size_mb=64:malloc_context_size=20
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Mesa unloads its driver when the window closes; the memory the driver's globals pointed to
# then looks leaked to LeakSanitizer, though it is not ours. Keeping the driver loaded (it must
# come after the sanitizer runtime) leaves only real leaks to report.
preload=()
asan_runtime=$(ldd "$program" | awk '/libasan/ {print $3}')
gl_driver=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1)
if [ -n "$asan_runtime" ] && [ -n "$gl_driver" ]; then
  preload=(env "LD_PRELOAD=$asan_runtime:$gl_driver")
fi
harness_start_game "${preload[@]}" "$program"
if ! harness_find_window; then
  cat "$SCRATCH/stderr.txt"
  fail "the game's window never opened"
  harness_finish
fi
# The cursor stays in the middle of the window, where it moves no menu.
centre() { harness_mouse_move 320 240; }

# Random keys can land on the title (a slow frame swallows a key of a menu sequence). Escape
# there would end the game, so the moves that press it look first: the top of the title
# picture, above the letterbox, shows only on the title.
convert "$SCRATCH/game/2dnImg/title.png" -crop 600x130+0+0 +repage "$SCRATCH/title-top.png"
at_title() { matches "$(harness_shot probe)" "$SCRATCH/title-top.png" 20 40; }
# From the title, whichever menu and entry it shows, into a level and never to Exit: the first
# entry is slot A or Play/Restart; slot A then highlights Continue. Return is harmless in play
# and skips the controls screens of a new game.
leave_title() {
  centre
  sleep 9
  key Left
  sleep 1
  key Left
  sleep 1
  key Return
  sleep 1.5
  at_title && key Return
  sleep 2
  key Return
  sleep 1.5
  key Return
  sleep 1
  counts[back_from_title]=$((${counts[back_from_title]:-0} + 1))
}

start=$SECONDS
declare -A counts=()
visits=0

# Samples resident memory (kB) and CPU time (clock ticks) every two seconds, beside the input.
(
  while kill -0 "$GAME_PID" 2>/dev/null; do
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$GAME_PID/status" 2>/dev/null)
    cpu=$(awk '{print $14 + $15}' "/proc/$GAME_PID/stat" 2>/dev/null)
    [ -n "$rss" ] && [ -n "$cpu" ] && echo "$((SECONDS - start)) $rss $cpu"
    sleep 2
  done
) >"$SCRATCH/samples.txt" &
sampler=$!

key() {
  harness_key "$@" 2>/dev/null
  counts[$1]=$((${counts[$1]:-0} + 1))
}

# From play: the pause menu's third entry (quit to the title), then Continue into the next level.
visit_next_level() {
  level_index=$(((level_index + 1) % ${#levels[@]}))
  set_slot_level "$level_index"
  if at_title; then
    leave_title
    return
  fi
  key Escape
  sleep 0.3
  key s
  sleep 1.2
  key s
  sleep 0.3
  key Return
  counts[title]=$((${counts[title]:-0} + 1))
  centre
  # The title fades in (about eight seconds) before it takes input; Continue is highlighted.
  sleep 10
  key Return
  sleep 1
  visits=$((visits + 1))
  sleep 2
  [ "$(stat -c %i "$SCRATCH/game/SavDat/A.kgs" 2>/dev/null)" != "$slot_inode" ] &&
    entered[${levels[$level_index]}]=1
}

# From play: quit to the title and start a new game (Play), skipping the controls screens.
new_game() {
  if at_title; then
    leave_title
    return
  fi
  key Escape
  sleep 0.3
  key s
  sleep 1.2
  key s
  sleep 0.3
  key Return
  centre
  sleep 10
  key Left
  sleep 1
  key Return
  sleep 2
  key Return
  sleep 1.5
  key Return
  sleep 1
  counts[new_game]=$((${counts[new_game]:-0} + 1))
}

# The intro, slot A, Continue.
sleep 2
key Return
centre
sleep 10
key Return
sleep 1
key Return
sleep 1

# Enough trips through the title to visit every level, one in four of them a new game instead.
transitions=$((${#levels[@]} + ${#levels[@]} / 3 + 1))
level_every=$((duration / transitions))
trip=0
[ "$level_every" -ge 40 ] || level_every=40
next_level_at=$level_every
while [ $((SECONDS - start)) -lt "$duration" ]; do
  kill -0 "$GAME_PID" 2>/dev/null || break
  if at_title; then
    leave_title
    continue
  fi
  elapsed=$((SECONDS - start))
  if [ "$elapsed" -ge "$next_level_at" ]; then
    next_level_at=$((next_level_at + level_every))
    trip=$((trip + 1))
    if [ $((trip % 4)) -eq 0 ]; then new_game; else visit_next_level; fi
    continue
  fi
  hold=0.$((RANDOM % 9 + 1))
  case $((RANDOM % 20)) in
    0 | 1 | 2 | 3) key w "$((RANDOM % 3)).$((RANDOM % 10))" ;;
    4) key s "$hold" ;;
    5 | 6) key Left "$hold" ;;
    7 | 8) key Right "$hold" ;;
    9) key a "$hold" ;;
    10) key d "$hold" ;;
    11 | 12) key space 0.1 ;;
    13)
      harness_mouse_move $((RANDOM % 640)) $((RANDOM % 480))
      counts[mouse]=$((${counts[mouse]:-0} + 1))
      ;;
    14) harness_click 1 && counts[click]=$((${counts[click]:-0} + 1)) ;;
    15)
      # Pause and resume.
      key p
      sleep 0.$((RANDOM % 9 + 1))
      key space
      ;;
    16)
      # Restart from the pause menu (its second entry).
      key Escape
      sleep 0.3
      key s
      sleep 0.3
      key Return
      ;;
    17) key w 0.1 ;;
    *) sleep 0.3 ;;
  esac
done

ran=$((SECONDS - start))
if kill -0 "$GAME_PID" 2>/dev/null; then
  pass "the game ran for $ran s"
  shot=$(harness_shot last)
  harness_close_game
  [ "$GAME_STATUS" = 0 ] && pass "closed normally at the end" || fail "ended with $GAME_STATUS when closed"
else
  wait "$GAME_PID"
  fail "the game ended by itself after $ran s with status $?"
  GAME_PID=""
fi
if grep -E -q 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$SCRATCH/stderr.txt"; then
  fail "sanitizer report:"
  head -n 60 "$SCRATCH/stderr.txt"
else
  pass "no sanitizer report"
fi
kill "$sampler" 2>/dev/null
wait "$sampler" 2>/dev/null

# A running frame loop always burns some CPU; a process stuck on a lock burns none for long.
stalls=$(awk 'NR > 1 && $3 == cpu {n++} {cpu = $3} END {print n + 0}' "$SCRATCH/samples.txt")
[ "$stalls" -eq 0 ] && pass "the game kept running" || fail "the game made no progress in $stalls sample(s)"

# Resident memory: the highest value of the first sixth of the run against the highest of the
# last sixth (for thirty minutes: the first and the last five).
count=$(wc -l <"$SCRATCH/samples.txt")
if [ "$count" -ge 6 ]; then
  window=$((ran / 6))
  read -r first last < <(awk -v w="$window" -v r="$ran" \
    '$1 <= w && $2 > f {f = $2} $1 >= r - w && $2 > l {l = $2} END {print f + 0, l + 0}' "$SCRATCH/samples.txt")
  growth=$(awk -v a="$first" -v b="$last" 'BEGIN {printf "%.1f", (b - a) * 100 / a}')
  echo "resident memory: first ${window} s peak $((first / 1024)) MB, last ${window} s peak $((last / 1024)) MB, growth $growth %"
  awk -v a="$first" -v b="$last" 'BEGIN {exit !(b <= a * 1.10)}' && pass "resident memory flat" ||
    fail "resident memory grew $growth %"
else
  fail "too few memory samples ($count)"
fi
printf 'input:'
for name in "${!counts[@]}"; do printf ' %s=%s' "$name" "${counts[$name]}"; done
echo
echo "visits to the title and on to the next level: $visits; levels seen starting: ${!entered[*]} (of ${levels[*]})"
harness_finish

#!/usr/bin/env bash
# The installed game, as a player who cannot write to it: `cmake --install` into a scratch
# prefix, the layout and the desktop files checked, then the setup tool and the game started
# through the `dustrunner` launcher by a throwaway user (or, when not root, with the prefix made
# read-only), the settings and the game's working folder found under the player's XDG data home.
#
# Needs: DUSTRUNNER_BUILD_DIR, DUSTRUNNER_CLOSE_WINDOW.
set -u
here=$(cd "$(dirname "$0")" && pwd)
DUSTRUNNER_GAME_DIR=${DUSTRUNNER_BUILD_DIR}/game
# shellcheck source=../window/harness.sh
. "$here/../window/harness.sh"
# shellcheck source=screens.sh
. "$here/screens.sh"

APP_ID=io.github.dustrunner.Dustrunner
PREFIX=$SCRATCH/prefix
HOME_DIR=$SCRATCH/home
PLAYER=""
# Everyone must reach the scratch folder: the player is another user.
chmod 755 "$SCRATCH"

install_cleanup() {
  if [ -n "$PLAYER" ] && [ "$PLAYER" != "$(id -un)" ]; then
    # The game (started by pid) is stopped by the harness first.
    harness_cleanup
    userdel "$PLAYER" 2>/dev/null
    return
  fi
  harness_cleanup
}
trap install_cleanup EXIT

# as_player [VAR=value...] COMMAND...: runs a command as the player with a clean environment.
# `as_player exec ...` in a background subshell makes its pid the program's own.
as_player() {
  local environment=(HOME="$HOME_DIR" PATH=/usr/bin:/bin LANG=C.UTF-8)
  [ -n "${DISPLAY:-}" ] && environment+=(DISPLAY="$DISPLAY")
  local run=()
  if [ "${1:-}" = exec ]; then
    run=(exec)
    shift
  fi
  while [[ ${1:-} == *=* ]]; do
    environment+=("$1")
    shift
  done
  if [ "$PLAYER" = "$(id -un)" ]; then
    "${run[@]}" env -i "${environment[@]}" "$@"
  else
    "${run[@]}" env -i "${environment[@]}" setpriv --reuid="$PLAYER" --regid="$PLAYER" --init-groups "$@"
  fi
}

echo "== cmake --install into $PREFIX"
if ! cmake --install "$DUSTRUNNER_BUILD_DIR" --prefix "$PREFIX" >"$SCRATCH/install.log" 2>&1; then
  cat "$SCRATCH/install.log"
  fail "cmake --install failed"
  harness_finish
fi

echo "== Layout"
for path in games/dustrunner lib/games/dustrunner/Dustrunner lib/games/dustrunner/DustrunnerSetup; do
  [ -x "$PREFIX/$path" ] && pass "$path is a program" || fail "$path missing or not executable"
done
data=$PREFIX/share/games/dustrunner
for path in LvlDat/1.kgl LvlDat/title.kgl NdeDat/Crate.kgn 2dnImg/title.png textures/editor_defaults/default_sound.png; do
  [ -f "$data/$path" ] && pass "data $path" || fail "data $path missing"
done
for folder in NdeMsh Snd; do
  [ -n "$(ls -A "$data/$folder" 2>/dev/null)" ] && pass "data $folder/ filled" || fail "data $folder/ empty"
done
[ -z "$(find "$data/LvlDat" "$data/NdeDat" -type f ! -name '*.kgl' ! -name '*.kgn')" ] &&
  pass "only levels and definitions in LvlDat/ and NdeDat/" || fail "other files among the levels or definitions"
[ ! -e "$data/SavDat" ] && [ ! -e "$data/Config.txt" ] && pass "no saves or settings in the shared data" ||
  fail "the shared data carries saves or settings"
desktop=$PREFIX/share/applications/$APP_ID.desktop
metainfo=$PREFIX/share/metainfo/$APP_ID.metainfo.xml
[ -f "$desktop" ] && pass "desktop entry" || fail "desktop entry missing"
[ -f "$metainfo" ] && pass "metainfo" || fail "metainfo missing"
grep -qx "Exec=\"$PREFIX/games/dustrunner\"" "$desktop" && pass "the desktop entry starts the launcher" ||
  fail "desktop Exec line: $(grep '^Exec=' "$desktop")"
for size in 16 24 32 48 64 128 256; do
  icon=$PREFIX/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
  if [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ]; then
    pass "icon ${size}x${size}"
  else
    fail "icon ${size}x${size} missing or the wrong size"
  fi
done
cp "$PREFIX/share/icons/hicolor/256x256/apps/$APP_ID.png" "$SCRATCH/icon-256.png"
cp "$PREFIX/share/icons/hicolor/16x16/apps/$APP_ID.png" "$SCRATCH/icon-16.png"

echo "== Validators"
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] && pass "desktop-file-validate" ||
    fail "desktop-file-validate: $out"
else
  echo "desktop-file-validate not installed: skipped"
fi
if command -v appstreamcli >/dev/null; then
  out=$(appstreamcli validate --no-net "$metainfo" 2>&1) && pass "appstreamcli validate" ||
    fail "appstreamcli validate: $out"
else
  echo "appstreamcli not installed: skipped"
fi

echo "== A player without write access"
mkdir -p "$HOME_DIR"
if [ "$(id -u)" -eq 0 ]; then
  # A run killed from outside (a test timeout) could not remove its player; the pid in the
  # name tells whether that run is gone.
  for stale in $(getent passwd | awk -F: '/^dustrunner-player-[0-9]+:/ {print $1}'); do
    kill -0 "${stale##*-}" 2>/dev/null || userdel "$stale" 2>/dev/null
  done
  PLAYER=dustrunner-player-$$
  useradd --no-create-home --home-dir "$HOME_DIR" --shell /usr/sbin/nologin --user-group "$PLAYER" ||
    { fail "useradd"; harness_finish; }
  chown "$PLAYER:" "$HOME_DIR"
  chmod -R go-w "$PREFIX"
else
  PLAYER=$(id -un)
  chmod -R a-w "$PREFIX"
fi
as_player test -w "$data/LvlDat" && fail "the player can write to the installed data" ||
  pass "the installed data is read-only to the player"

folder=$HOME_DIR/.local/share/dustrunner
if out=$(printf 'adnynyy' | as_player "$PREFIX/games/dustrunner" --setup 2>&1); then
  pass "dustrunner --setup ends normally"
else
  fail "dustrunner --setup failed: $out"
fi
expected=$'DriverType: OpenGL\nWindowSize: 1024x768\nAntiAlias: Off\nShadows: On\nFullScreen: Off\nMusic: On'
[ "$(cat "$folder/Config.txt" 2>/dev/null)" = "$expected" ] && pass "the settings are in $folder" ||
  fail "Config.txt not in the per-user folder"
[ -L "$folder/LvlDat/1.kgl" ] && [ "$(readlink -f "$folder/LvlDat/1.kgl")" = "$(readlink -f "$data/LvlDat/1.kgl")" ] &&
  pass "shipped levels are linked" || fail "LvlDat/1.kgl is not a link to the installed level"
[ -d "$folder/SavDat" ] && [ ! -L "$folder/SavDat" ] && pass "SavDat is the player's own folder" ||
  fail "no SavDat folder"

# XDG_DATA_HOME moves the folder; a relative one is ignored as the XDG rules say.
printf 'bgyyyny' | as_player XDG_DATA_HOME="$HOME_DIR/xdg" "$PREFIX/games/dustrunner" --setup >/dev/null 2>&1
grep -qx "WindowSize: 1360x768" "$HOME_DIR/xdg/dustrunner/Config.txt" 2>/dev/null &&
  pass "XDG_DATA_HOME is honoured" || fail "XDG_DATA_HOME not honoured"
printf 'n' | as_player XDG_DATA_HOME=relative "$PREFIX/games/dustrunner" --setup >/dev/null 2>&1
[ ! -e "$HOME_DIR/relative" ] && [ ! -e "relative" ] && pass "a relative XDG_DATA_HOME is ignored" ||
  fail "a relative XDG_DATA_HOME was used"
# A data home the player cannot write: a clear message, not a half-started game.
out=$(as_player XDG_DATA_HOME=/proc "$PREFIX/games/dustrunner" 2>&1)
status=$?
[ $status -eq 1 ] && [[ $out == *"cannot write to /proc/dustrunner"* ]] && pass "an unwritable data home is explained" ||
  fail "unwritable data home: status $status, $out"

echo "== The game through the launcher, under Xvfb"
harness_start_xvfb 1024x768x24
# The player's own level 1 (as the editor would have saved it, over the link to the shipped
# one): the flagpole straight ahead and no enemies, and then the ending.
as_player sh -c "rm '$folder/LvlDat/1.kgl' && printf '0\n0.002\nEND\nPlayerHoverTank(0,-4,0)0\nFlagpole(0,3,0)0' >'$folder/LvlDat/1.kgl'"
# Xvfb was started by this user; the player connects like any local client.
(as_player exec "$PREFIX/games/dustrunner" >"$SCRATCH/stdout.txt" 2>"$SCRATCH/stderr.txt") &
GAME_PID=$!
if harness_find_window; then
  pass "the game's window opened"
  game_pid=$GAME_PID
  [ "$(readlink "/proc/$game_pid/cwd" 2>/dev/null)" = "$folder" ] && pass "the game runs in $folder" ||
    fail "the game runs in $(readlink "/proc/$game_pid/cwd" 2>/dev/null)"
  [ "$(stat -c %U "/proc/$game_pid" 2>/dev/null)" = "$PLAYER" ] && pass "the game runs as the player" ||
    fail "the game does not run as the player"
  # The logo shows for the intro's first five seconds: look for it at once, before anything
  # slower, or a loaded machine can miss it.
  pictures=$folder/2dnImg
  harness_mouse_move 512 384
  wait_for_screen intro "$pictures/LumenforgeLogo.png" $((512 - 320)) $((384 - 150)) 30 || fail "no intro logo"
  [ "$(harness_colour_count "$SCRATCH/intro.png")" -gt 1 ] && pass "the window draws" ||
    fail "the window stays one colour"
  # A whole game: intro skipped, slot A, Play, both controls screens skipped, level 1 won by
  # driving onto the flagpole, the ending skipped; the slot is written in the player's folder.
  # Each key waits for its screen, so a slow machine cannot swallow a step of the menus.
  menu_x=$((512 - 135))
  menu_y=$((768 * 85 / 100 - 30))
  harness_key Return
  wait_for_screen slots "$pictures/TitleMenuSlotA.png" $menu_x $menu_y 20 || fail "no slot menu"
  harness_key Return
  wait_for_screen play "$pictures/TitleMenuPlayOption.png" $menu_x $menu_y 10 || fail "no Play"
  harness_key Return
  wait_for_screen controls "$pictures/Controls.png" 212 184 10 || fail "no first controls screen"
  harness_key Return
  wait_for_screen controls-2 "$pictures/Controls2.png" 212 184 10 || fail "no second controls screen"
  harness_key Return
  sleep 3
  harness_shot level >/dev/null
  drive_to_ending || fail "level 1 was not won"
  sleep 3
  harness_key Return
  for i in $(seq 1 20); do [ -e "$folder/SavDat/A.kgs" ] && break; sleep 0.5; done
  [ "$(cat "$folder/SavDat/A.kgs" 2>/dev/null)" = $'1\nQARVO\n1' ] && pass "the save is in $folder/SavDat" ||
    fail "no save in the player's folder: $(ls "$folder/SavDat")"
  [ "$(stat -c %U "$folder/SavDat/A.kgs" 2>/dev/null)" = "$PLAYER" ] && pass "the save belongs to the player" ||
    fail "the save does not belong to the player"
  harness_close_game
  [ "$GAME_STATUS" = 0 ] && pass "the game ends normally when its window closes" ||
    fail "the game ended with $GAME_STATUS: $(cat "$SCRATCH/stderr.txt")"
else
  fail "no game window: $(cat "$SCRATCH/stdout.txt" "$SCRATCH/stderr.txt")"
fi
grep -q "Kestrel Physics Engine" "$SCRATCH/stdout.txt" && pass "banner printed" || fail "no banner"

echo "== Later runs and a newer install"
# The player saved a level of their own and changed a shipped one in the editor.
as_player sh -c "printf 'mine' >'$folder/LvlDat/mine.kgl' && rm '$folder/LvlDat/2.kgl' && printf 'edited' >'$folder/LvlDat/2.kgl'"
# A newer install ships one more level and drops another.
chmod u+w "$data/LvlDat"
cp "$data/LvlDat/1.kgl" "$data/LvlDat/newer.kgl"
rm "$data/LvlDat/boss.kgl"
chmod go-w "$data/LvlDat"
[ "$PLAYER" = "$(id -un)" ] && chmod a-w "$data/LvlDat"
printf 'n' | as_player "$PREFIX/games/dustrunner" --setup >/dev/null 2>&1
[ -L "$folder/LvlDat/newer.kgl" ] && pass "a newer install's level reaches the player" || fail "newer.kgl not linked"
[ ! -e "$folder/LvlDat/boss.kgl" ] && [ ! -L "$folder/LvlDat/boss.kgl" ] && pass "a level no longer shipped goes" ||
  fail "boss.kgl still linked"
[ "$(cat "$folder/LvlDat/mine.kgl")" = "mine" ] && [ "$(cat "$folder/LvlDat/2.kgl")" = "edited" ] &&
  pass "the player's own levels are kept" || fail "the player's levels were touched"
[ "$(cat "$folder/Config.txt")" = "$expected" ] && pass "an unsaved setup keeps the settings" ||
  fail "Config.txt changed"

harness_finish

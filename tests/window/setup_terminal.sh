#!/usr/bin/env bash
# DustrunnerSetup in a real terminal (tmux): bright green text, the window title, the dialogue
# answered by typing, Config.txt written, and the player's colours back afterwards.
# Needs: tmux, DUSTRUNNER_GAME_DIR (the built game folder). Exits 0 when every check passes.
set -u
SCRATCH=$(mktemp -d /tmp/dustrunner-setup-tmux-XXXXXX)
SOCKET="dustrunner-setup-$$"
tmux_() { tmux -L "$SOCKET" "$@"; }
cleanup() {
  tmux_ kill-server 2>/dev/null
  rm -rf "$SCRATCH"
}
trap cleanup EXIT
passes=0
failures=0
check() {
  if eval "$2"; then echo "ok: $1"; passes=$((passes + 1)); else echo "FAIL: $1"; failures=$((failures + 1)); fi
}

command -v tmux >/dev/null || { echo "FAIL: tmux is not installed"; exit 1; }
program="${DUSTRUNNER_GAME_DIR:?}/DustrunnerSetup"
tmux_ new-session -d -s setup -x 100 -y 70 -c "$SCRATCH" \
  "TERM=xterm-256color '$program'; echo EXIT=\$?; sleep 60"

# Waits until the pane shows the given text (at most 5 s).
wait_for() {
  local i
  for i in $(seq 50); do
    tmux_ capture-pane -p -t setup -S -100 | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}

check "driver question shown" "wait_for 'Please select video driver:'"
check "window title is DustrunnerSetup" '[ "$(tmux_ display -p -t setup "#{pane_title}")" = DustrunnerSetup ]'
check "text is bright green" 'tmux_ capture-pane -e -p -t setup | head -1 | grep -qF $'"'"'\e[92m-----'"'"
# Two answers on one line, then one per line.
for keys in 'a d' n y n y y; do tmux_ send-keys -t setup "$keys" Enter; sleep 0.2; done
check "program ended with 0" "wait_for EXIT=0"
check "dialogue ran to Saving..." "tmux_ capture-pane -p -t setup -S -100 | grep -qx 'Saving...'"
check "colours reset before the shell" 'tmux_ capture-pane -e -p -t setup -S -100 | grep -qE $'"'"'\e\[(0|39)?mEXIT=0'"'"
check "Config.txt written" '[ "$(cat "$SCRATCH/Config.txt")" = "$(printf "DriverType: OpenGL\nWindowSize: 1024x768\nAntiAlias: Off\nShadows: On\nFullScreen: Off\nMusic: On")" ]'

echo "--- screen (cat -v) ---"
tmux_ capture-pane -e -p -t setup -S -100 | cat -v
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Kills the game's save writers with SIGKILL at random moments and checks after every kill
# that each save slot, level and Config.txt reads back as its old or its new content, never a
# mixture, an empty file or a temporary file in the reader's way.
#
#   tools/kill_loop.sh BUILD_DIR [RUNS]
#
# Each run kills two writers: tests/save_churn (the game's own slot and level writers, looping
# through versions) a random moment after it has started writing, and DustrunnerSetup a random
# moment into a dialogue that ends in "Save settings? y". Everything happens in a scratch folder.
set -euo pipefail

build=$(cd "${1:?usage: kill_loop.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-1000}
churn=$build/tests/save_churn
setup=$build/game/DustrunnerSetup
for program in "$churn" "$setup"; do
  [ -x "$program" ] || { echo "missing $program (build the save_churn and DustrunnerSetup targets)"; exit 2; }
done

scratch=$(mktemp -d /tmp/dustrunner-kill-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/game/LvlDat" "$scratch/game/NdeDat" "$scratch/game/SavDat" "$scratch/setup"

# A random delay of 0 to $1 milliseconds, as seconds for sleep.
random_delay() { printf '0.%03d' $((RANDOM % ($1 + 1))); }

# The two answer sets the setup runs alternate between, and the files they produce.
answers=("adnynyy" "bgyyyny")
configs=("DriverType: OpenGL
WindowSize: 1024x768
AntiAlias: Off
Shadows: On
FullScreen: Off
Music: On" "DriverType: Direct3D9
WindowSize: 1360x768
AntiAlias: On
Shadows: On
FullScreen: On
Music: Off")

last_slot=0
last_level=0
last_config=""
slot_writes=0
torn_moments=0
config_changes=0
config_leftovers=0
failures=0

fail() {
  echo "FAIL (run $1): $2"
  failures=$((failures + 1))
}

for run in $(seq 1 "$runs"); do
  # The game's writers: kill a random 0-40 ms after the first write began.
  rm -f "$scratch/game/writing"
  (cd "$scratch/game" && exec "$churn" write >/dev/null 2>&1) &
  pid=$!
  until [ -e "$scratch/game/writing" ] || ! kill -0 "$pid" 2>/dev/null; do sleep 0.005; done
  sleep "$(random_delay 40)"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  if ! result=$(cd "$scratch/game" && "$churn" check 2>&1 | tail -n 1) || ! [[ $result =~ ^[0-9]+\ [0-9]+\ [0-9]+$ ]]; then
    fail "$run" "save_churn check: $result"
  else
    read -r slot level temporaries <<<"$result"
    # Versions only ever move forward: a file never falls back behind what was seen whole.
    [ "$slot" -ge "$last_slot" ] || fail "$run" "slot went back from version $last_slot to $slot"
    [ "$level" -ge "$last_level" ] || fail "$run" "level went back from version $last_level to $level"
    slot_writes=$((slot_writes + slot - last_slot))
    torn_moments=$((torn_moments + temporaries))
    last_slot=$slot
    last_level=$level
  fi

  # The setup tool: it lives a few milliseconds, so the kill lands anywhere in its life.
  which=$((run % 2))
  (cd "$scratch/setup" && exec "$setup" >/dev/null 2>&1 <<<"${answers[$which]}") &
  pid=$!
  sleep "$(random_delay 6)"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -e "$scratch/setup/Config.txt" ]; then
    config=$(cat "$scratch/setup/Config.txt"; printf x)
    config=${config%x}
    if [ "$config" != "$last_config" ]; then
      if [ "$config" = "${configs[$which]}" ]; then
        config_changes=$((config_changes + 1))
      else
        fail "$run" "Config.txt is neither the old nor the new content: $(printf '%q' "$config")"
      fi
    fi
    last_config=$config
  elif [ -n "$last_config" ]; then
    fail "$run" "Config.txt disappeared"
  fi
  [ -e "$scratch/setup/Config.txt.tmp" ] && config_leftovers=$((config_leftovers + 1))
  for name in "$scratch/setup"/*; do
    [ -e "$name" ] || continue # nothing saved yet: the pattern itself
    case "$(basename "$name")" in
      Config.txt | Config.txt.tmp) ;;
      *) fail "$run" "unexpected file $(basename "$name")" ;;
    esac
  done

  if [ $((run % 100)) -eq 0 ]; then
    echo "$run runs: slot at version $last_slot, level at version $last_level, $failures failure(s)"
  fi
done

echo "runs: $runs"
echo "slot and level versions written: $slot_writes (last slot $last_slot, last level $last_level)"
echo "kills that left a temporary file (killed mid-write): game $torn_moments, setup $config_leftovers"
echo "Config.txt changes seen: $config_changes"
if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "every file read back whole after every kill"

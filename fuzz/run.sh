#!/bin/sh
# Runs every fuzz target of a fuzz build for a bounded time each, starting from the small
# fixtures in tests/fixtures. Fails on the first crash, leak or sanitizer report.
# Usage: fuzz/run.sh <build-dir> [seconds per target, default 60]
set -eu
build=${1:?usage: fuzz/run.sh <build-dir> [seconds]}
# Absolute: a fuzz target may change its working directory to a scratch game folder.
build=$(cd "$build" && pwd)
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
found=0
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  found=1
  name=$(basename "$target")
  work=$(mktemp -d)
  # Seeds: every fixture; the readers must take any of them (and anything else).
  cp "$root"/tests/fixtures/* "$work"/ 2>/dev/null || true
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz/$name-" "$work" >"$build/fuzz/$name.log" 2>&1 || {
    tail -n 40 "$build/fuzz/$name.log"
    rm -rf "$work"
    echo "$name: FAILED (log and the crashing input are in $build/fuzz)"
    exit 1
  }
  tail -n 2 "$build/fuzz/$name.log"
  rm -rf "$work"
done
if [ "$found" -eq 0 ]; then
  echo "no fuzz targets in $build/fuzz (configure with -DDUSTRUNNER_FUZZERS=ON and clang)"
  exit 1
fi
echo "fuzzing passed"

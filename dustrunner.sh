#!/usr/bin/env bash
# One entry point for newcomers and CI on Debian 12:
#   ./dustrunner.sh play   install what playing needs, build, start the game
#   ./dustrunner.sh test   install what playing and testing need, build, run every test
# Both are idempotent and quick when nothing changed.
set -euo pipefail
cd "$(dirname "$0")"

# What building and playing needs: the compiler, the engine and sound libraries, and what the
# build-time generators draw, write and letter the media with.
PLAY_PACKAGES=(
  build-essential cmake pkg-config
  libirrlicht-dev libopenal-dev libsndfile1-dev libx11-dev libgl-dev libgl1-mesa-dri
  libcairo2-dev libpng-dev libjpeg62-turbo-dev fonts-bebas-neue fonts-dejavu-core fonts-lato
)
# What the tests need besides: the test and benchmark libraries, clang for the fuzzers,
# clang-format for the format check, the real-window harness (Xvfb, xdotool, screenshots),
# the sound checks and the install checks.
TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev clang clang-format-14
  xvfb xdotool imagemagick x11-utils x11-apps sox libsox-fmt-mp3 tmux
  desktop-file-utils appstream
)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

install_missing() {
  local missing=()
  local package
  for package in "$@"; do
    installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j2
}

case "${1:-}" in
  play)
    install_missing "${PLAY_PACKAGES[@]}"
    # Without the test libraries the tests are left out; a build folder that `test` has set
    # up keeps them.
    if installed libgtest-dev; then build build; else build build -DDUSTRUNNER_TESTS=OFF; fi
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "Dustrunner needs a graphical display; the game is built in build/game but there is no display to start it on."
      exit 1
    fi
    cd build/game && exec ./Dustrunner
    ;;
  test)
    install_missing "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build build -DDUSTRUNNER_TESTS=ON -DDUSTRUNNER_WERROR=${DUSTRUNNER_WERROR:-ON}
    ctest --test-dir build --output-on-failure
    ;;
  *)
    echo "usage: $0 play|test"
    exit 2
    ;;
esac

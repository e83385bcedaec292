#!/usr/bin/env bash
# One entry point for newcomers and CI on Debian 12:
#   ./dustrunner.sh play   install what is missing, build, start the game
#   ./dustrunner.sh test   install what is missing, build, run every test
# Both are idempotent and quick when nothing changed.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake pkg-config
  libirrlicht-dev libopenal-dev libsndfile1-dev libx11-dev
  libcairo2-dev libpng-dev libjpeg62-turbo-dev fonts-bebas-neue fonts-dejavu-core fonts-lato
  libgtest-dev libbenchmark-dev clang
  xvfb xdotool imagemagick x11-utils x11-apps libgl1-mesa-dri sox libsox-fmt-mp3 tmux
  desktop-file-utils appstream
)

install_missing() {
  local missing=()
  local package
  for package in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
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
    install_missing
    build build
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "Dustrunner needs a graphical display; the game is built in build/game but there is no display to start it on."
      exit 1
    fi
    cd build/game && exec ./Dustrunner
    ;;
  test)
    install_missing
    build build -DDUSTRUNNER_WERROR=${DUSTRUNNER_WERROR:-ON}
    ctest --test-dir build --output-on-failure
    ;;
  *)
    echo "usage: $0 play|test"
    exit 2
    ;;
esac

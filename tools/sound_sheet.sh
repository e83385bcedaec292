#!/bin/sh
# Review sheet of the game's sounds: one spectrogram per file of <game folder>/Snd, plus a contact
# sheet of them all, so the sounds can be looked at as well as heard.
#
#   tools/sound_sheet.sh <game folder> [output folder]
#
# Needs sox (with libsox-fmt-mp3 for the music); the contact sheet needs ImageMagick's montage.
set -eu
game=${1:?usage: sound_sheet.sh <game folder> [output folder]}
out=${2:-sound_sheet}
command -v sox >/dev/null || { echo "sound_sheet: sox is not installed (apt-get install sox libsox-fmt-mp3)" >&2; exit 1; }
mkdir -p "$out"
found=0
for file in "$game"/Snd/*.wav "$game"/Snd/*.mp3; do
  [ -f "$file" ] || continue
  found=1
  name=$(basename "$file")
  seconds=$(soxi -D "$file")
  # Effects are short: give them a wide, detailed picture; music gets the same width for its length.
  sox "$file" -n remix - spectrogram -x 1200 -y 257 -z 90 -t "$name ($seconds s)" -o "$out/${name%.*}.png"
done
[ "$found" = 1 ] || { echo "sound_sheet: no sounds in $game/Snd" >&2; exit 1; }
if command -v montage >/dev/null; then
  montage "$out"/*.png -tile 2x -geometry 800x+4+4 "$out/all.png" 2>/dev/null || true
fi
echo "sound_sheet: spectrograms in $out"

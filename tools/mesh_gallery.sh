#!/usr/bin/env bash
# Renders every mesh of the game folder from the chase camera (and each animated figure at several
# frames, and the sky box from the ground) in a real OpenGL window under Xvfb, then puts the views
# on one contact sheet: <build>/game/gallery/meshes_sheet.png (and sky_sheet.png).
#
# Objects are shown in the material the game gives them (their definition's shininess), over the
# sky box's desert floor.
#
# Usage: tools/mesh_gallery.sh [BUILD_DIR]   (default: build-mesh beside this script's repository)
#   GALLERY_ONLY=REGEX  only the views whose label matches (for a quick look while working)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build-mesh}" && pwd)
game="$build/game"
cmake --build "$build" --target media_meshes dustrunner_mesh_viewer game_data >/dev/null

display=${GALLERY_DISPLAY:-:99}
xvfb_pid=""
if ! xdpyinfo -display "$display" >/dev/null 2>&1; then
  Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
fi
cleanup() { if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT

out="$game/gallery"
shots="$out/shots"
rm -rf "$shots"
mkdir -p "$shots"
script="$out/views.txt"
: >"$script"

# One view per mesh named by a node definition, with that definition's texture.
declare -A seen
for def in "$repo"/data/NdeDat/*.kgn; do
  mesh=$(sed -n 2p "$def")
  texture=$(sed -n 3p "$def")
  shininess=$(sed -n 4p "$def")
  [ -n "${seen[$mesh]:-}" ] && continue
  seen[$mesh]=1
  echo "mesh ${mesh%.b3d} NdeMsh/$mesh 2dnImg/$texture 0 0 $shininess" >>"$script"
done
cat >>"$script" <<'VIEWS'
mesh PigTank NdeMsh/PigTank.b3d 2dnImg/UVmap_PigTank.jpg 0 0 30
mesh bit NdeMsh/bit.b3d 2dnImg/burnt.jpg 0 0 1000
mesh Tank_at_90 NdeMsh/PlayerHoverTank.b3d 2dnImg/PlayerTank.jpg 0 90 30
mesh Flag_25 NdeMsh/Flag.b3d 2dnImg/EnemyFlag.jpg 25 0 0
mesh Flag_50_won NdeMsh/Flag.b3d 2dnImg/GdFlag.jpg 50 0 0
mesh Pilot_idle_25 NdeMsh/Pilot.b3d 2dnImg/Figures.jpg 25 0 10
mesh Pilot_fidget_130 NdeMsh/Pilot.b3d 2dnImg/Figures.jpg 130 0 10
mesh Pilot_cheer_215 NdeMsh/Pilot.b3d 2dnImg/Figures.jpg 215 0 10
mesh Pilot_cheer_223 NdeMsh/Pilot.b3d 2dnImg/Figures.jpg 223 0 10
mesh Pilot_victory_300 NdeMsh/Pilot.b3d 2dnImg/Figures.jpg 300 0 10
mesh Pilot_fidgetB_375 NdeMsh/Pilot.b3d 2dnImg/Figures.jpg 375 0 10
also NdeMsh/General.b3d 2dnImg/Figures.jpg 18 10
mesh Boss_general_hit_18 NdeMsh/EnemyBossTank.b3d 2dnImg/EnemyArmour.jpg 0 0 40
also NdeMsh/General.b3d 2dnImg/Figures.jpg 60 10
mesh Boss_general_clutch_60 NdeMsh/EnemyBossTank.b3d 2dnImg/EnemyArmour.jpg 0 0 40
also NdeMsh/General.b3d 2dnImg/Figures.jpg 105 10
mesh Boss_general_reel_105 NdeMsh/EnemyBossTank.b3d 2dnImg/EnemyArmour.jpg 0 0 40
also NdeMsh/General.b3d 2dnImg/Figures.jpg 150 10
mesh Boss_general_topple_150 NdeMsh/EnemyBossTank.b3d 2dnImg/EnemyArmour.jpg 0 0 40
also NdeMsh/General.b3d 2dnImg/Figures.jpg 185 10
mesh Boss_general_slump_185 NdeMsh/EnemyBossTank.b3d 2dnImg/EnemyArmour.jpg 0 0 40
mesh Dozer_front NdeMsh/EnemyDozer.b3d 2dnImg/EnemyArmour.jpg 0 180 20
mesh Blower_front NdeMsh/Blower.b3d 2dnImg/EnemyArmour.jpg 0 180 20
mesh EnemyTank_front NdeMsh/EnemyHoverTank.b3d 2dnImg/EnemyArmour.jpg 0 150 30
mesh MGTurret_front NdeMsh/EnemyMGTurret.b3d 2dnImg/EnemyArmour.jpg 0 200 30
mesh Bunker_front NdeMsh/Bunker.b3d 2dnImg/Structures.jpg 0 180 10
mesh Pig_front NdeMsh/PigTank.b3d 2dnImg/UVmap_PigTank.jpg 0 150 30
also NdeMsh/Pilot.b3d 2dnImg/Figures.jpg 0 10
mesh Tank_with_pilot NdeMsh/PlayerHoverTank.b3d 2dnImg/PlayerTank.jpg 0 0 30
also NdeMsh/Pilot.b3d 2dnImg/Figures.jpg 215 10
mesh Tank_pilot_cheer NdeMsh/PlayerHoverTank.b3d 2dnImg/PlayerTank.jpg 0 0 30
also NdeMsh/Pilot.b3d 2dnImg/Figures.jpg 0 10
mesh Pig_with_pilot NdeMsh/PigTank.b3d 2dnImg/UVmap_PigTank.jpg 0 0 30
also NdeMsh/General.b3d 2dnImg/Figures.jpg 0 10
mesh Boss_with_general NdeMsh/EnemyBossTank.b3d 2dnImg/EnemyArmour.jpg 0 0 40
also NdeMsh/General.b3d 2dnImg/Figures.jpg 299 10
mesh Boss_general_dead NdeMsh/EnemyBossTank.b3d 2dnImg/EnemyArmour.jpg 0 0 40
also NdeMsh/Flag.b3d 2dnImg/EnemyFlag.jpg 30 0
mesh Flagpole_with_flag NdeMsh/Flagpole.b3d 2dnImg/Structures.jpg 0 0 30
VIEWS
# The sky from the ground: four horizon views, the corners between them, and up.
for az in 0 45 90 135 180 225 270 315; do echo "sky sky_az$az $az 5" >>"$script"; done
echo "sky sky_up 0 80" >>"$script"
echo "sky sky_down 0 -60" >>"$script"

if [ -n "${GALLERY_ONLY:-}" ]; then
  # Keep the matching views and the riders shown with them.
  awk -v only="$GALLERY_ONLY" '$1 == "also" { held = held $0 "\n"; next }
    { label = $2; if (label ~ only) printf "%s%s\n", held, $0; held = "" }' "$script" >"$script.only"
  mv "$script.only" "$script"
fi
(cd "$game" && DISPLAY="$display" "$build/media/dustrunner_mesh_viewer" "$script" "$shots")

montage_sheet() {
  local sheet=$1
  shift
  local args=()
  for f in "$@"; do
    label=$(basename "$f" .png)
    args+=(-label "${label#*_}" "$f")
  done
  montage "${args[@]}" -tile 6x -geometry 240x180+4+4 -background '#202020' -fill white "$sheet"
}
if ls "$shots"/*.png | grep -qv '_sky_'; then montage_sheet "$out/meshes_sheet.png" $(ls "$shots"/*.png | grep -v '_sky_'); fi
if ls "$shots"/*_sky_*.png >/dev/null 2>&1; then montage_sheet "$out/sky_sheet.png" $(ls "$shots"/*_sky_*.png); fi
# The effect and surface textures as they are stored.
tex_args=()
for f in "$game"/2dnImg/DRN_*.jpg "$game"/2dnImg/{PlayerTank,EnemyArmour,Structures,Nature,Hazards,Figures,UVmap_PigTank,burnt,GdFlag,EnemyFlag}.jpg; do
  tex_args+=(-label "$(basename "$f" .jpg)" "$f")
done
montage "${tex_args[@]}" -tile 6x -geometry 128x128+4+4 -background '#202020' -fill white "$out/textures_sheet.png"
echo "$out/meshes_sheet.png"
echo "$out/textures_sheet.png"
echo "$out/sky_sheet.png"

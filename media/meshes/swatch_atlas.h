#pragma once

#include <vector>

#include "image.h"

/// Cells of the shared colour atlas "Palette.jpg" (4 x 4 flat swatches).
enum Swatch {
  kSand,
  kOchre,
  kRust,
  kOlive,
  kOliveDark,
  kGunmetal,
  kGunmetalDark,
  kHazard,
  kBlack,
  kTeal,  ///< the player's accent
  kRed,   ///< the enemy's accent
  kConcrete,
  kBone,
  kGreen,
  kWood,
  kSkin,
};

/// Cells of the pig dress atlas "UVmap_PigTank.jpg".
enum PigSwatch { kPigPink, kPigDeep, kPigEye, kPigWhite, kPigTeal, kPigMetal, kPigHoof, kPigBelly };

std::vector<Rgb> gamePalette();
std::vector<Rgb> pigPalette();
/// A 4 x 4 atlas of flat colour cells, 32 pixels each.
Image swatchAtlas(const std::vector<Rgb>& colours);

/// How one family of objects wears its paint.
struct AtlasLook {
  unsigned seed;
  double wear;   ///< 0 fresh paint .. 1 scoured to bare metal along the edges
  double grime;  ///< dark dust toward the bottom of every face
  double rust;   ///< rust streaks running down from the seams
  bool plates;   ///< panel lines and rivets on the painted metal
  /// Stencilled numbers painted over the kSkin cell (which that family's meshes use for nothing
  /// else): one number plate in its upper half, one in its lower half. Empty: a plain cell.
  const char* upperNumber = "";
  const char* lowerNumber = "";
  Rgb plateColour{}, stencilColour{};
};

/// Where a number plate lies in an atlas: the upper or the lower half of the kSkin cell.
enum class NumberPlate { upper, lower };

/// The swatch atlas painted with surface detail: panel lines, rivets, wear, grime, hazard stripes,
/// concrete, wood and sand. Same cells as swatchAtlas, so every mesh built from swatches can use it.
Image detailAtlas(const std::vector<Rgb>& colours, const AtlasLook& look);

/// The pig's dress atlas painted: blotched, bristly, muddy skin, a stitched saddle, a riveted skirt.
Image pigAtlas(const std::vector<Rgb>& colours);

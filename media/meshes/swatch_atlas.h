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

#include "swatch_atlas.h"

#include "media/common/palette.h"
#include "mesh_builder.h"

// The mesh swatches are the pictures' colours, one step lighter for the metal: under the level's
// light a flat gunmetal reads black at the chase camera's distance.
std::vector<Rgb> gamePalette() {
  namespace p = palette;
  return {p::kSand,     p::kOchre,  p::kRust,  p::kOlive, p::kOliveDark, p::kGunmetalLight,
          p::kGunmetal, p::kHazard, p::kBlack, p::kTeal,  p::kRed,       p::kConcrete,
          p::kBone,     p::kGreen,  p::kWood,  p::kSkin};
}

std::vector<Rgb> pigPalette() {
  namespace p = palette;
  return {p::kPigPink, p::kPigDeep,       p::kBlack,   p::kWhite,
          p::kTeal,    p::kGunmetalLight, p::kPigHoof, p::kPigBelly};
}

Image swatchAtlas(const std::vector<Rgb>& colours) {
  constexpr int cell = 32;
  Image image(cell * kAtlasCells, cell * kAtlasCells);
  image.fill(colours.empty() ? Rgb{1, 1, 1} : colours.back());
  for (size_t i = 0; i < colours.size() && i < kAtlasCells * kAtlasCells; ++i) {
    const int cx = static_cast<int>(i % kAtlasCells) * cell, cy = static_cast<int>(i / kAtlasCells) * cell;
    image.fillRect(cx, cy, cx + cell, cy + cell, colours[i]);
  }
  return image;
}

#include <algorithm>
#include <cmath>

#include "catalog.h"
#include "media/common/palette.h"
#include "swatch_atlas.h"

Image paletteTexture() { return swatchAtlas(gamePalette()); }

Image familyTexture(TextureFamily family) {
  switch (family) {
    case TextureFamily::player:  // kept clean: the player's crew looks after their tank
      return detailAtlas(gamePalette(),
                         {1, 0.3, 0.3, 0.0, true, "07", "07", palette::kTeal, Rgb{0.96, 0.96, 0.92}});
    case TextureFamily::enemy:
      return detailAtlas(gamePalette(),
                         {2, 0.75, 0.5, 0.6, true, "13", "01", palette::kRed, Rgb::hex(0xEEE6D6)});
    case TextureFamily::structures:
      return detailAtlas(gamePalette(), {3, 0.6, 0.7, 0.45, true});
    case TextureFamily::nature:
      return detailAtlas(gamePalette(), {4, 0.2, 0.35, 0.0, false});
    case TextureFamily::hazards:
      return detailAtlas(gamePalette(), {5, 0.55, 0.45, 0.3, true});
    case TextureFamily::figures:
      return detailAtlas(gamePalette(), {6, 0.15, 0.2, 0.0, false});
  }
  return paletteTexture();
}

Image contactShadowTexture() {
  // Drawn multiplied onto the ground (white leaves the sand as it is): a soft dark blob, darkest
  // under the object's middle, fading to nothing well inside the edge so the quad never shows.
  constexpr int size = 128;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double dx = (x + 0.5) / size * 2 - 1, dy = (y + 0.5) / size * 2 - 1;
      const double r = std::sqrt(dx * dx + dy * dy);
      const double t = std::clamp((0.92 - r) / 0.72, 0.0, 1.0);
      const double shade = 1.0 - 0.6 * t * t * (3 - 2 * t);
      image.at(x, y) = Rgb{shade, shade * 0.98, shade * 0.95};
    }
  return image;
}

Image pigTexture() { return pigAtlas(pigPalette()); }

Image burntTexture() {
  Image image(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const double n = fractalNoise(x / 16.0, y / 16.0, 11, 4);
      const double crack = std::fabs(fractalNoise(x / 24.0, y / 24.0, 23, 3) - 0.5);
      Rgb c = Rgb::hex(0x141210).mix(Rgb::hex(0x3A332C), n);
      if (crack < 0.035) c = Rgb::hex(0xFF7A1A).mix(c, crack / 0.035);  // embers in the cracks
      image.at(x, y) = c;
    }
  return image;
}

Image flagTexture(bool player) {
  // The cloth is 1.6 units long and 1 deep: marks are drawn in cloth units so they stay round.
  Image image(256, 256);
  const Rgb field = player ? Rgb::hex(0x18C6C0) : Rgb::hex(0xC8281F);
  const Rgb band = player ? Rgb::hex(0xF2C12E) : Rgb::hex(0x1C1C1C);
  const Rgb mark = player ? Rgb::hex(0xFFFFFF) : Rgb::hex(0xEEE6D6);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const double u = (x + 0.5) / 256, v = (y + 0.5) / 256;
      Rgb c = field;
      if (v < 0.1 || v > 0.9) c = band;
      const double dx = (u - 0.42) * 1.6, dy = v - 0.5;  // cloth units from the mark's centre
      const double r = std::sqrt(dx * dx + dy * dy);
      if (player) {
        // The squadron's roundel: a white ring round two golden chevrons pointing up, a mark no
        // fold of the cloth turns into a letter or a number.
        if (r < 0.3 && r > 0.25) c = mark;
        for (double tip : {-0.13, 0.03}) {
          const double chevron = (dy - tip) - std::fabs(dx) * 0.8;  // 0 along an upturned V
          if (chevron > 0 && chevron < 0.09 && std::fabs(dx) < 0.17) c = band;
        }
      } else {
        // A ringed star: the enemy's mark.
        const double a = std::atan2(dy, dx);
        const double t = std::fmod(5 * (a + kPi / 2) / (2 * kPi) + 10.0, 1.0);  // a tip points up
        const double star = 0.08 + 0.13 * (1 - 2 * std::fabs(t - 0.5)) * (1 - 2 * std::fabs(t - 0.5));
        if (r < 0.3 && r > 0.26) c = band;
        if (r < star) c = mark;
      }
      image.at(x, y) = c;
    }
  return image;
}

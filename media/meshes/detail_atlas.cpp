#include <algorithm>
#include <cmath>

#include "media/common/palette.h"
#include "mesh_builder.h"
#include "swatch_atlas.h"

namespace {

constexpr int kCellPixels = 256;

double smooth(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

/// One painted metal plate: a panel line inset from the edges with a lit bevel beside it and a
/// row of rivets, so a large face reads as a bolted plate from the chase camera.
Rgb plate(Rgb base, double u, double v) {
  const double inset = 0.15;
  const bool inside = u > inset && u < 1 - inset && v > inset && v < 1 - inset;
  const double outU = std::max({inset - u, u - (1 - inset), 0.0}),
               outV = std::max({inset - v, v - (1 - inset), 0.0});
  const double edge = inside ? std::min({u - inset, 1 - inset - u, v - inset, 1 - inset - v})
                             : std::sqrt(outU * outU + outV * outV);
  if (edge < 0.007) return base * 0.42;
  if (edge < 0.016 && inside) return base * 1.18;
  // Rivets sit just inside the line, every 7 % of the side.
  const double ring = inset + 0.04;
  const double along[2] = {u, v};
  const double across[2] = {std::min(std::fabs(v - ring), std::fabs(v - (1 - ring))),
                            std::min(std::fabs(u - ring), std::fabs(u - (1 - ring)))};
  for (int k = 0; k < 2; ++k) {
    if (along[k] < ring - 0.01 || along[k] > 1 - ring + 0.01) continue;
    const double step = 0.07;
    const double d = std::fmod(along[k] - ring + step / 2, step) - step / 2;
    const double r = std::sqrt(d * d + across[k] * across[k]);
    if (r < 0.014) return base * (d + across[k] < 0 ? 1.35 : 0.8);
    if (r < 0.019) return base * 0.55;
  }
  return base;
}

Rgb paintCell(int swatch, Rgb base, double u, double v, int x, int y, const AtlasLook& look) {
  const unsigned seed = look.seed * 31u + static_cast<unsigned>(swatch);
  const double mottle = fractalNoise(x / 22.0, y / 22.0, seed, 4);
  Rgb c = base * (0.9 + 0.2 * mottle);
  const bool metal = swatch == kOchre || swatch == kRust || swatch == kOlive || swatch == kOliveDark ||
                     swatch == kGunmetal || swatch == kGunmetalDark || swatch == kTeal || swatch == kRed;
  switch (swatch) {
    case kHazard: {
      const bool stripe = std::fmod((u + v) * 4.0 + 10.0, 1.0) < 0.5;
      c = stripe ? c : palette::kBlack * (0.9 + 0.3 * mottle);
      break;
    }
    case kBlack:
      // A slotted grille: dark vents with lit lips.
      if (look.plates && std::fmod(v * 9.0, 1.0) < 0.22 && u > 0.12 && u < 0.88)
        c = base + Rgb{0.12, 0.12, 0.12};
      break;
    case kConcrete: {
      c = base * (0.82 + 0.3 * fractalNoise(x / 9.0, y / 9.0, seed + 7, 5));
      const double crack = std::fabs(fractalNoise(x / 40.0, y / 40.0, seed + 3, 4) - 0.5);
      if (crack < 0.012) c = c * 0.55;
      if (std::fabs(v - 0.5) < 0.004) c = c * 0.7;  // a pour seam
      break;
    }
    case kSand: {
      const double ripple = std::sin((v * 38 + fractalNoise(x / 30.0, y / 30.0, seed, 3) * 9) * 2 * kPi);
      c = base * (0.94 + 0.05 * ripple + 0.12 * (hashNoise(x, y, seed) - 0.5));
      break;
    }
    case kWood: {
      const double grain = std::sin((u * 70 + fractalNoise(x / 12.0, y / 50.0, seed, 3) * 8) * kPi);
      c = base * (0.85 + 0.15 * grain);
      if (std::fmod(v * 4.0, 1.0) < 0.02) c = base * 0.4;  // gaps between boards
      break;
    }
    case kGreen: {
      const double rib = std::cos(u * 2 * kPi * 5);
      c = base * (0.8 + 0.25 * rib);
      if (rib > 0.96 && hashNoise(x / 3, y / 5, seed) > 0.6) c = palette::kBone;  // spines
      break;
    }
    default:
      break;
  }
  if (metal && look.plates) c = plate(c, u, v);
  if (metal || swatch == kHazard || swatch == kBlack) {
    // Scratches and chipped edges show bare steel; more near the edges of the plate.
    const double scratch = fractalNoise(x / 3.0, y / 28.0, seed + 11, 3);
    const double edgeNear = 1 - smooth(0.0, 0.12, std::min({u, v, 1 - u, 1 - v}));
    const double chip = fractalNoise(x / 6.0, y / 6.0, seed + 13, 4);
    if (scratch > 0.8 - 0.08 * look.wear || chip > 0.78 - 0.2 * look.wear * edgeNear)
      c = c.mix(Rgb::hex(0xA7ADB3), 0.55 * look.wear + 0.15);
    // Rust runs down from the seams.
    const double streak = fractalNoise(x / 4.0, y / 90.0, seed + 17, 3);
    if (streak > 0.66) c = c.mix(palette::kRust, look.rust * smooth(0.66, 0.8, streak) * (0.3 + 0.7 * v));
  }
  // Dust settles low on every face.
  const double dust =
      look.grime * smooth(0.45, 1.0, v) * (0.6 + 0.4 * fractalNoise(x / 14.0, y / 14.0, seed + 5, 3));
  return c.mix(palette::kSand * 0.75, dust * 0.6);
}

}  // namespace

Image detailAtlas(const std::vector<Rgb>& colours, const AtlasLook& look) {
  const int size = kCellPixels * kAtlasCells;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int cell = (y / kCellPixels) * kAtlasCells + x / kCellPixels;
      const Rgb base = cell < static_cast<int>(colours.size()) ? colours[cell] : Rgb{1, 1, 1};
      const double u = (x % kCellPixels + 0.5) / kCellPixels, v = (y % kCellPixels + 0.5) / kCellPixels;
      image.at(x, y) = paintCell(cell, base, u, v, x, y, look);
    }
  return image;
}

#include <algorithm>
#include <cmath>
#include <cstring>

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

/// Stencil digits on a 3 x 5 grid; each lit block is drawn separately, so the gaps between them
/// read as the bridges of a stencil.
bool stencilDigit(char digit, double u, double v) {
  static const char* const kRows[10][5] = {
      {"111", "101", "101", "101", "111"}, {"010", "110", "010", "010", "111"},
      {"111", "001", "111", "100", "111"}, {"111", "001", "111", "001", "111"},
      {"101", "101", "111", "001", "001"}, {"111", "100", "111", "001", "111"},
      {"111", "100", "111", "101", "111"}, {"111", "001", "001", "001", "001"},
      {"111", "101", "111", "101", "111"}, {"111", "101", "111", "001", "111"}};
  if (digit < '0' || digit > '9' || u < 0 || u >= 1 || v < 0 || v >= 1) return false;
  const int col = static_cast<int>(u * 3), row = static_cast<int>(v * 5);
  const double fu = u * 3 - col, fv = v * 5 - row;
  if (kRows[digit - '0'][row][col] != '1') return false;
  // The bridge: a thin gap at the block's edge wherever it meets a lit neighbour below or right.
  const bool right = col < 2 && kRows[digit - '0'][row][col + 1] == '1';
  const bool below = row < 4 && kRows[digit - '0'][row + 1][col] == '1';
  return !(right && fu > 0.9) && !(below && fv > 0.88 && col == 1);
}

/// A painted number plate filling (u, v) in 0..1: a border, the number stencilled in the middle.
Rgb numberPlate(const char* number, Rgb field, Rgb ink, double u, double v, int x, int y, unsigned seed) {
  Rgb c = field * (0.92 + 0.14 * fractalNoise(x / 10.0, y / 10.0, seed, 3));
  const double edge = std::min({u, v, 1 - u, 1 - v});
  if (edge < 0.05) return field * 0.55;
  if (edge < 0.08) return c * 1.12;
  const int digits = static_cast<int>(std::strlen(number));
  // Digits 0.6 of the plate's height, their width to height as 3 to 5 stretched for the plate.
  const double height = 0.62, width = 0.24, gap = 0.07;
  const double total = digits * width + (digits - 1) * gap;
  const double left = 0.5 - total / 2, top = 0.5 - height / 2;
  for (int i = 0; i < digits; ++i) {
    const double du = (u - left - i * (width + gap)) / width, dv = (v - top) / height;
    if (stencilDigit(number[i], du, dv)) {
      // Paint sprayed through a stencil: worn in places.
      const double worn = fractalNoise(x / 4.0, y / 4.0, seed + 1, 3);
      return worn > 0.74 ? c.mix(ink, 0.45) : ink * (0.94 + 0.1 * worn);
    }
  }
  return c;
}

Rgb paintCell(int swatch, Rgb base, double u, double v, int x, int y, const AtlasLook& look) {
  if (swatch == kSkin && *look.upperNumber) {
    const bool upper = v < 0.5;
    const double pv = upper ? v * 2 : v * 2 - 1;
    return numberPlate(upper ? look.upperNumber : look.lowerNumber, look.plateColour, look.stencilColour, u,
                       pv, x, y, look.seed * 7u + (upper ? 1u : 2u));
  }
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

namespace {

/// One cell of the pig's dress: living skin rather than paint, a leather saddle, a metal skirt.
Rgb paintPigCell(int swatch, Rgb base, double u, double v, int x, int y) {
  const unsigned seed = 90u + static_cast<unsigned>(swatch);
  const double mottle = fractalNoise(x / 18.0, y / 18.0, seed, 4);
  Rgb c = base * (0.92 + 0.16 * mottle);
  switch (swatch) {
    case kPigPink:
    case kPigBelly: {
      // Blotches of deeper pink, a few freckles and short pale bristles.
      const double blotch = smooth(0.55, 0.7, fractalNoise(x / 40.0, y / 40.0, seed + 3, 3));
      c = c.mix(palette::kPigDeep, blotch * (swatch == kPigPink ? 0.35 : 0.15));
      if (hashNoise(x / 3, y / 3, seed + 5) > 0.985) c = c * 0.72;
      const double bristle = hashNoise(x / 2, y / 7, seed + 7);
      if (bristle > 0.97) c = c.mix(Rgb{1, 0.95, 0.9}, 0.5);
      // Mud from the desert splashed up from below.
      const double mud =
          smooth(0.55, 1.0, v) * smooth(0.45, 0.65, fractalNoise(x / 12.0, y / 12.0, seed + 9, 4));
      c = c.mix(Rgb::hex(0x8A6A4A), mud * 0.7);
      break;
    }
    case kPigDeep: {
      const double wrinkle = std::sin((v * 14 + 0.3 * fractalNoise(x / 30.0, y / 30.0, seed, 2)) * 2 * kPi);
      c = c * (0.9 + 0.1 * wrinkle);
      break;
    }
    case kPigEye:
      c = base + Rgb{0.05, 0.04, 0.05} * mottle;
      break;
    case kPigTeal: {
      // Leather saddle with a row of stitches round its edge.
      const double edge = std::min({u, v, 1 - u, 1 - v});
      if (std::fabs(edge - 0.12) < 0.008 && std::fmod((u + v) * 40, 1.0) < 0.55) c = Rgb{0.92, 0.9, 0.82};
      c = c * (0.9 + 0.12 * fractalNoise(x / 5.0, y / 5.0, seed + 2, 3));
      break;
    }
    case kPigMetal:
      c = plate(c, u, v);
      if (fractalNoise(x / 3.0, y / 28.0, seed + 11, 3) > 0.78) c = c.mix(Rgb::hex(0xA7ADB3), 0.4);
      c = c.mix(palette::kSand * 0.75, smooth(0.5, 1.0, v) * 0.35);
      break;
    case kPigHoof:
      c = base * (0.85 + 0.2 * std::sin((u * 30 + fractalNoise(x / 8.0, y / 40.0, seed, 3) * 4) * kPi));
      break;
    default:
      break;
  }
  return c;
}

}  // namespace

Image pigAtlas(const std::vector<Rgb>& colours) {
  constexpr int cellPixels = 128;
  const int size = cellPixels * kAtlasCells;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int cell = (y / cellPixels) * kAtlasCells + x / cellPixels;
      const Rgb base = cell < static_cast<int>(colours.size()) ? colours[cell] : colours.back();
      const double u = (x % cellPixels + 0.5) / cellPixels, v = (y % cellPixels + 0.5) / cellPixels;
      image.at(x, y) = paintPigCell(cell, base, u, v, x, y);
    }
  return image;
}

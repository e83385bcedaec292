/*
 * Procedurally paints the additive particle textures used by the game's effects. Every image comes
 * from radial, which maps each pixel to -1..1 coordinates and multiplies a shape function's colour
 * by a fade that reaches black at the rim. The shape functions combine Gaussians, exponentials and
 * fractalNoise into fireballs, flares, rings, dust, sparks and glows. effectTextureNames lists the
 * file names, and effectTexture maps each of those names back to a builder and its parameters. The
 * two have to stay in step, because a name that effectTexture does not recognise yields a 1 by 1
 * image.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "catalog.h"

namespace {

/// Effects are drawn additively, so black is "nothing": every shape fades to exact black at its rim.
Image radial(int size, const std::function<Rgb(double x, double y)>& shade) {
  Image image(size, size);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      // Pixel centres map into -1..1: in a 128-pixel image pixel 0 lands at -0.992 and pixel 127
      // at 0.992, so the image is symmetric about its centre.
      const double x = (px + 0.5) / size * 2 - 1, y = (py + 0.5) / size * 2 - 1;
      const double r = std::sqrt(x * x + y * y);
      // rim is 1 up to r = 0.90, falls linearly to 0 at r = 0.98 and stays 0 beyond. The corners,
      // where r nears 1.4, are therefore black whatever shade returns.
      const double rim = std::clamp((0.98 - r) / 0.08, 0.0, 1.0);
      Rgb c = shade(x, y) * rim;
      // Colours dimmer than 0.012 in every channel are snapped to exact black, so the faint tails
      // of exponentials add nothing when the texture is blended.
      if (c.r < 0.012 && c.g < 0.012 && c.b < 0.012) c = {};
      image.at(px, py) = c;
    }
  return image;
}

// Hermite smoothstep between edge0 and edge1. edge0 may be the larger of the two, and then the
// result falls from 1 to 0 as v grows, which is how dust uses it.
double smooth(double edge0, double edge1, double v) {
  const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Ramps the clamped heat through black, dark red at 0.35, orange at 0.7 and pale yellow at 1. A
// heat of 0.5 lies 0.43 of the way from red to orange.
Rgb fire(double heat) {
  heat = std::clamp(heat, 0.0, 1.0);
  if (heat < 0.35) return Rgb{}.mix(Rgb::hex(0xB8260C), heat / 0.35);
  if (heat < 0.7) return Rgb::hex(0xB8260C).mix(Rgb::hex(0xFF9A1E), (heat - 0.35) / 0.35);
  return Rgb::hex(0xFF9A1E).mix(Rgb::hex(0xFFF6C8), (heat - 0.7) / 0.3);
}

Image explosion() {
  return radial(128, [](double x, double y) {
    const double r = std::sqrt(x * x + y * y);
    const double n = fractalNoise(x * 3 + 5, y * 3 + 5, 31, 4);
    // Heat falls with radius and is jittered by noise. At the centre, with n = 0.5, heat is 1.2
    // and clamps to pale yellow; near r = 0.87 the first term reaches 0, so only noise above 0.5
    // keeps the edge lit, which makes the outline ragged.
    return fire((1 - r * 1.15) * 1.2 + (n - 0.5) * 0.8);
  });
}

Image blastFlare() {
  return radial(128, [](double x, double y) {
    const double r = std::sqrt(x * x + y * y), a = std::atan2(y, x);
    // |cos 3a| raised to the 40th power is near zero except where 3a is a multiple of pi, which
    // gives six thin rays 60 degrees apart, each fading with radius.
    const double rays = std::pow(std::fabs(std::cos(3 * a)), 40) * std::exp(-r * 2.2);
    const double core = std::exp(-r * r * 14);
    const double halo = std::exp(-r * 3.5) * 0.45;
    return Rgb::hex(0xFFF2D0) * core + Rgb::hex(0xFFB050) * (halo + rays * 0.9);
  });
}

Image blastWave() {
  return radial(128, [](double x, double y) {
    const double r = std::sqrt(x * x + y * y);
    // A Gaussian ring peaking at r = 0.72 with width 0.07, well inside the 0.90 where the rim fade
    // starts, plus a wider, dimmer band just inside it around 0.62.
    const double ring = std::exp(-std::pow((r - 0.72) / 0.07, 2));
    const double inner = std::exp(-std::pow((r - 0.62) / 0.18, 2)) * 0.25;
    return Rgb::hex(0xFFE2B0) * ring + Rgb::hex(0xC8783A) * inner;
  });
}

Image dust(unsigned seed, double lumpiness, Rgb colour = Rgb::hex(0x9C8360)) {
  return radial(128, [=](double x, double y) {
    const double r = std::sqrt(x * x + y * y);
    const double n = fractalNoise(x * 2.5 + seed, y * 2.5 - seed, seed, 4);
    // smooth runs from 0.95 down to 0.25, so body is 1 inside r = 0.25 and 0 beyond 0.95. The
    // noise moves the radius by up to half the lumpiness either way, so Dust3 (1.1) gets a rougher
    // outline than Dust (0.5).
    const double body = smooth(0.95, 0.25, r + (n - 0.5) * lumpiness);
    return colour * (body * (0.55 + 0.45 * n));
  });
}

Image shine() {
  return radial(128, [](double x, double y) {
    const double r = std::sqrt(x * x + y * y);
    // Two narrow exponentials along the axes form a four-pointed cross; the diagonal pair below is
    // shorter because it also decays with r.
    const double cross = std::exp(-std::fabs(x) * 40) * std::exp(-std::fabs(y) * 2.2) +
                         std::exp(-std::fabs(y) * 40) * std::exp(-std::fabs(x) * 2.2);
    const double diagonal = std::exp(-std::fabs(x - y) * 50) * std::exp(-r * 4.5) +
                            std::exp(-std::fabs(x + y) * 50) * std::exp(-r * 4.5);
    return Rgb::hex(0xFFF8E0) * (cross + diagonal * 0.6 + std::exp(-r * r * 40)) +
           Rgb::hex(0xFFC850) * (std::exp(-r * 5) * 0.3);
  });
}

/// Three spark shapes per colour: a hot dot, a short streak, a small burst of points.
Image spark(Rgb colour, int variant) {
  return radial(64, [=](double x, double y) {
    const double r = std::sqrt(x * x + y * y);
    double v = 0;
    if (variant == 1) {
      v = std::exp(-r * r * 30) + std::exp(-r * 4) * 0.35;
    } else if (variant == 2) {
      // The streak lies along the x = y diagonal: narrow across it (factor 180) and long along it
      // (factor 4), with a small bright core.
      const double along = (x + y) / std::sqrt(2.0), across = (x - y) / std::sqrt(2.0);
      v = std::exp(-across * across * 180) * std::exp(-along * along * 4) + std::exp(-r * r * 40) * 0.8;
    } else {
      for (int i = 0; i < 4; ++i) {
        // Four points at 25, 122, 219 and 316 degrees, alternately 0.22 and 0.36 from the centre.
        const double a = radians(25 + i * 97.0), d = 0.22 + 0.14 * (i % 2);
        const double dx = x - d * std::cos(a), dy = y - d * std::sin(a);
        v += std::exp(-(dx * dx + dy * dy) * 160);
      }
      v += std::exp(-r * r * 60);
    }
    const Rgb hot = colour.mix(Rgb{1, 1, 1}, 0.55);
    // v above 0.5 pushes the colour towards hot, which is a 55 % blend with white. Brightness is v
    // × 1.2, capped at 1.4.
    return colour.mix(hot, std::clamp(v - 0.5, 0.0, 1.0)) * std::min(v * 1.2, 1.4);
  });
}

/// Blue sparks of the coil: forked electric arcs rather than round dots.
Image blueSpark(int variant) {
  // Variant 1 is the ordinary spark dot in blue. Variant 2 draws two arcs at 40 and 220 degrees;
  // any other variant draws four arcs 90 degrees apart, starting at 20 × variant degrees (60 for
  // variant 3).
  if (variant == 1) return spark(Rgb::hex(0x4AA8FF), 1);
  return radial(64, [=](double x, double y) {
    double v = std::exp(-(x * x + y * y) * 20) * 0.6;
    for (int branch = 0; branch < (variant == 2 ? 2 : 4); ++branch) {
      const double a = radians(branch * (variant == 2 ? 180.0 : 90.0) + 20 * variant);
      const double along = x * std::cos(a) + y * std::sin(a), across = -x * std::sin(a) + y * std::cos(a);
      // Each branch is a ray from the centre, so points behind it are skipped. zig bends the ray
      // sideways by an amount that grows with distance along it.
      if (along < 0) continue;
      const double zig = 0.08 * std::sin(along * 28 + branch) * along;
      v += std::exp(-std::pow((across - zig) * 28, 2)) * std::exp(-along * 2.2);
    }
    return Rgb::hex(0x3C8CFF).mix(Rgb::hex(0xE8F4FF), std::clamp(v - 0.6, 0.0, 1.0)) * std::min(v, 1.3);
  });
}

// A Gaussian core that narrows as tightness grows, plus a faint exponential halo; Flare1 uses 9
// and RedGlow a wider 5.
Image glow(Rgb colour, double tightness) {
  return radial(128, [=](double x, double y) {
    const double r = std::sqrt(x * x + y * y);
    return colour * (std::exp(-r * r * tightness) + std::exp(-r * 3.5) * 0.2);
  });
}

}  // namespace

std::vector<std::string> effectTextureNames() {
  // Each name here needs a matching branch in effectTexture, because textureCatalog builds one
  // texture per listed name.
  return {"DRN_Explosion.jpg",    "DRN_BlastFlare.jpg",   "DRN_BlastWave.jpg",    "DRN_Dust.jpg",
          "DRN_Dust2.jpg",        "DRN_Dust3.jpg",        "DRN_Shine.jpg",        "DRN_RedSpark1.jpg",
          "DRN_RedSpark2.jpg",    "DRN_RedSpark3.jpg",    "DRN_OrangeSpark1.jpg", "DRN_OrangeSpark2.jpg",
          "DRN_OrangeSpark3.jpg", "DRN_YellowSpark1.jpg", "DRN_YellowSpark2.jpg", "DRN_YellowSpark3.jpg",
          "DRN_BlueSpark1.jpg",   "DRN_BlueSpark2.jpg",   "DRN_BlueSpark3.jpg",   "DRN_Flare1.jpg",
          "DRN_Puff.jpg",         "DRN_RedGlow.jpg"};
}

Image effectTexture(const std::string& name) {
  if (name == "DRN_Explosion.jpg") return explosion();
  if (name == "DRN_BlastFlare.jpg") return blastFlare();
  if (name == "DRN_BlastWave.jpg") return blastWave();
  if (name == "DRN_Dust.jpg") return dust(3, 0.5);
  if (name == "DRN_Dust2.jpg") return dust(17, 0.8);
  if (name == "DRN_Dust3.jpg") return dust(29, 1.1);
  if (name == "DRN_Shine.jpg") return shine();
  if (name == "DRN_Flare1.jpg") return glow(Rgb::hex(0xFFE8B0), 9);
  if (name == "DRN_Puff.jpg") return dust(41, 0.35, Rgb::hex(0xB4B0A8));  // grey-white smoke
  if (name == "DRN_RedGlow.jpg") return glow(Rgb::hex(0xFF2A18), 5);
  // Red, orange and yellow sparks differ only in colour, so their names are matched by building
  // prefix + variant + ".jpg"; for example, DRN_OrangeSpark2.jpg calls spark(orange, 2).
  struct Spark {
    const char* prefix;
    unsigned colour;
  };
  for (const Spark& s : {Spark{"DRN_RedSpark", 0xFF3020}, Spark{"DRN_OrangeSpark", 0xFF8A20},
                         Spark{"DRN_YellowSpark", 0xFFE040}})
    for (int v = 1; v <= 3; ++v)
      if (name == std::string(s.prefix) + std::to_string(v) + ".jpg") return spark(Rgb::hex(s.colour), v);
  for (int v = 1; v <= 3; ++v)
    if (name == "DRN_BlueSpark" + std::to_string(v) + ".jpg") return blueSpark(v);
  // Names that match no branch give a 1 by 1 image.
  return Image(1, 1);
}

#include <algorithm>
#include <cmath>

#include "catalog.h"

namespace {

/// Skybox corners in the engine's own skybox coordinates for texture (u, v) = (0,0), (1,0), (1,1), (0,1).
/// Faces in the order the game loads them: top, bottom, left (west), right (east), front (north), back
/// (south).
const double kCorners[6][4][3] = {
    {{-1, 1, 1}, {-1, 1, -1}, {1, 1, -1}, {1, 1, 1}},      // top
    {{1, -1, 1}, {1, -1, -1}, {-1, -1, -1}, {-1, -1, 1}},  // bottom
    {{1, 1, 1}, {1, 1, -1}, {1, -1, -1}, {1, -1, 1}},      // left
    {{-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}, {-1, -1, -1}},  // right
    {{1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}},  // front
    {{-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}},      // back
};

double angleDiff(double a, double b) {
  double d = std::fmod(a - b + 540.0, 360.0) - 180.0;
  return std::fabs(d);
}

/// Height in degrees of the distant skyline at an azimuth (degrees from north towards east).
double mesaHeight(double azimuth) {
  struct Mesa {
    double centre, halfWidth, height;
  };
  static const Mesa mesas[] = {{20, 9, 4.8},  {48, 5, 6.9},  {95, 14, 3.6},  {150, 6, 5.7}, {200, 11, 4.2},
                               {248, 4, 7.5}, {262, 8, 5.1}, {300, 12, 3.3}, {335, 7, 6.0}};
  double h = 0.5 + 0.5 * std::sin(radians(azimuth) * 3) + 0.3 * std::sin(radians(azimuth) * 7 + 1);
  for (const Mesa& m : mesas) {
    const double d = angleDiff(azimuth, m.centre);
    // Flat top, steep cliffs, then a scree slope.
    const double cliff = m.halfWidth + 1.2;
    double mh = 0;
    if (d < m.halfWidth)
      mh = m.height;
    else if (d < cliff)
      mh = m.height * (1 - 0.55 * (d - m.halfWidth) / 1.2);
    else
      mh = std::max(0.0, m.height * 0.45 - (d - cliff) * 0.35);
    h = std::max(h, mh);
  }
  return h;
}

/// Height in degrees of the nearer dune line.
double duneHeight(double azimuth) {
  const double a = radians(azimuth);
  return 0.9 + 0.6 * std::sin(a * 5 + 0.7) + 0.35 * std::sin(a * 11 + 2.1) + 0.2 * std::sin(a * 23);
}

/// Colour seen in world direction d (x east, y north, −z up).
Rgb skyColour(Vec3 d) {
  d = normalized(d);
  const double elevation = std::asin(std::clamp(-d.z, -1.0, 1.0)) * 180.0 / kPi;
  const double azimuth = std::atan2(d.x, d.y) * 180.0 / kPi;
  const Rgb haze = Rgb::hex(0xF1E4C8), zenith = Rgb::hex(0x7FAED6), high = Rgb::hex(0xB9D2E4);
  // The low afternoon sun in the north-west, on the side the game's light comes from.
  const Vec3 sunDir = normalized(Vec3{-std::cos(radians(14)) * std::sin(radians(45)),
                                      std::cos(radians(14)) * std::cos(radians(45)), -std::sin(radians(14))});
  const double sunDot = dot(d, sunDir);
  const double sunAngle = std::acos(std::clamp(sunDot, -1.0, 1.0)) * 180.0 / kPi;
  const double glow = std::exp(-sunAngle / 9.0) * 0.5 + std::exp(-sunAngle / 40.0) * 0.18;

  if (elevation > 0) {
    const double t = std::pow(std::clamp(elevation / 90.0, 0.0, 1.0), 0.55);
    Rgb sky = t < 0.35 ? haze.mix(high, t / 0.35) : high.mix(zenith, (t - 0.35) / 0.65);
    const double skyline = mesaHeight(azimuth), dunes = duneHeight(azimuth);
    if (elevation < dunes) {
      const double shade = 0.92 + 0.08 * std::sin(radians(azimuth) * 40);
      sky = Rgb::hex(0xD9B07A).mix(haze, 0.35) * shade;
    } else if (elevation < skyline) {
      // Banded rock, washed out by distance.
      const double band = std::fmod(elevation * 3.1 + 0.2 * std::sin(radians(azimuth) * 13), 1.0);
      Rgb rock = band < 0.3 ? Rgb::hex(0xA25A34) : Rgb::hex(0xBC7444);
      sky = rock.mix(haze, 0.45);
    }
    sky = sky + Rgb::hex(0xFFF0C8) * glow;
    if (sunAngle < 1.6) sky = Rgb::hex(0xFFFDF2) * 1.2;
    return sky;
  }
  // Desert floor below the horizon, fading into the haze.
  const double depth = -d.z;
  const double gx = d.x / std::max(depth, 0.02), gy = d.y / std::max(depth, 0.02);
  const double n = fractalNoise(gx * 3.0, gy * 3.0, 5, 3);
  Rgb ground = Rgb::hex(0xC99A5E).mix(Rgb::hex(0xE0BE86), n);
  const double fade = std::exp(elevation / 2.5);  // 1 at the horizon
  return ground.mix(haze, std::clamp(fade, 0.0, 1.0)) + Rgb::hex(0xFFF0C8) * (glow * 0.3);
}

}  // namespace

Image skyFace(int face) {
  const int size = 512;
  Image image(size, size);
  const auto& c = kCorners[face];
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      const double u = (px + 0.5) / size, v = (py + 0.5) / size;
      double local[3];
      for (int k = 0; k < 3; ++k)
        local[k] = (c[0][k] * (1 - u) + c[1][k] * u) * (1 - v) + (c[3][k] * (1 - u) + c[2][k] * u) * v;
      // The game turns the box by −90 degrees about x: skybox +y (up) becomes world −z, +z becomes +y.
      const Vec3 world{local[0], local[2], -local[1]};
      image.at(px, py) = skyColour(world);
    }
  return image;
}

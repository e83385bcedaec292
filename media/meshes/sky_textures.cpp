#include <algorithm>
#include <cmath>
#include <vector>

#include "catalog.h"

namespace {

/// Face size: at 1280 x 720 the game's view shows about 11 pixels a degree, and a 1024 face
/// spreads its 90 degrees over 1024 pixels, so the sky is drawn about one to one.
constexpr int kFaceSize = 1024;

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

double smooth(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

/// Signed difference a − b of two azimuths in degrees, in −180 .. 180.
double angleDelta(double a, double b) { return std::fmod(a - b + 540.0, 360.0) - 180.0; }

/// Noise along the horizon that joins up at 360 degrees (`cells` per turn).
double ringNoise(double azimuth, int cells, unsigned seed) {
  const double x = std::fmod(azimuth / 360.0 + 1.0, 1.0) * cells;
  const int i = static_cast<int>(std::floor(x));
  const double f = x - i, s = f * f * (3 - 2 * f);
  const double a = hashNoise(i % cells, 0, seed), b = hashNoise((i + 1) % cells, 0, seed);
  return a + (b - a) * s;
}

double ringFractal(double azimuth, int cells, unsigned seed, int octaves) {
  double sum = 0, amplitude = 0.5, total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += ringNoise(azimuth, cells << o, seed + o * 57u) * amplitude;
    total += amplitude;
    amplitude *= 0.5;
  }
  return sum / total;
}

/// The low afternoon sun in the north-west, on the side the game's light comes from.
constexpr double kSunAzimuth = -45, kSunElevation = 14;

/// One table mountain on the skyline. Each has its own outline, rock and distance.
struct Mesa {
  double centre, halfWidth, height;  ///< degrees
  double tilt;                       ///< how much the top slopes from left to right (share of height)
  double cliff;                      ///< width of the cliff in degrees: small is sheer
  double talus;                      ///< share of the height where the scree slope meets the cliff
  double tier;                       ///< 0: one flat top; else a second, lower shelf this much lower
  double haze;                       ///< 0 near .. 1 lost in the haze
  unsigned rock;                     ///< 0 red sandstone, 1 pale banded, 2 dark capped
  unsigned seed;
};

const Mesa kMesas[] = {
    // The far range is hazy; the near buttes stand out dark and red.
    {18, 10, 4.6, 0.05, 1.0, 0.42, 0, 0.46, 0, 11},      {47, 3.2, 7.4, 0.0, 0.5, 0.3, 0, 0.30, 2, 12},
    {96, 15, 3.3, -0.08, 2.2, 0.55, 0.3, 0.60, 1, 13},   {151, 5.5, 5.6, 0.1, 0.8, 0.38, 0, 0.36, 0, 14},
    {203, 12, 4.1, 0.0, 1.4, 0.5, 0.35, 0.52, 1, 15},    {245, 2.4, 8.2, -0.04, 0.35, 0.25, 0, 0.22, 2, 16},
    {253, 2.0, 6.4, 0.06, 0.4, 0.3, 0, 0.26, 0, 17},     {301, 13, 3.0, 0.12, 1.8, 0.5, 0, 0.62, 1, 18},
    {334, 6.5, 5.9, -0.06, 0.9, 0.4, 0.25, 0.34, 2, 19},
};

/// Height in degrees of a mesa's outline at an azimuth, or a negative value where it is absent.
double mesaOutline(const Mesa& m, double azimuth) {
  const double x = angleDelta(azimuth, m.centre);
  const double d = std::fabs(x);
  const double rough = (ringFractal(azimuth, 720, m.seed, 3) - 0.5) * 0.16;
  double top = m.height * (1 + m.tilt * x / m.halfWidth) + rough;
  if (m.tier > 0 && x > m.halfWidth * 0.35) top -= m.height * m.tier;  // a lower shelf on one side
  if (d < m.halfWidth) return top;
  // The cliff drops to the scree, which runs out into the plain.
  const double t = (d - m.halfWidth) / m.cliff;
  const double cliffFoot = top * m.talus;
  if (t < 1) return top + (cliffFoot - top) * std::pow(t, 0.7);
  const double scree =
      cliffFoot - (d - m.halfWidth - m.cliff) * (0.45 + 0.3 * ringNoise(azimuth, 90, m.seed));
  return scree > 0 ? scree : -1;
}

/// The low, far range behind everything, and the nearer line of dunes in front of the mesas.
double farRange(double azimuth) { return 0.7 + 1.6 * ringFractal(azimuth, 18, 41, 5); }
double duneLine(double azimuth) {
  const double a = radians(azimuth);
  return 0.75 + 0.5 * std::sin(a * 5 + 0.7) + 0.3 * std::sin(a * 11 + 2.1) +
         0.35 * ringFractal(azimuth, 90, 43, 3);
}

/// Everything on the skyline, precomputed per azimuth step once for a face.
class Skyline {
 public:
  static constexpr int kSteps = 7200;  // 0.05 degree
  Skyline() : far(kSteps), dunes(kSteps), mesas(kSteps * std::size(kMesas)), order(std::size(kMesas)) {
    // Drawn from the farthest (haziest) to the nearest, so near ones stand in front.
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(), [](size_t a, size_t b) { return kMesas[a].haze > kMesas[b].haze; });
    for (int i = 0; i < kSteps; ++i) {
      const double az = i * 360.0 / kSteps;
      far[i] = farRange(az);
      dunes[i] = duneLine(az);
      for (size_t k = 0; k < std::size(kMesas); ++k)
        mesas[i * std::size(kMesas) + k] = mesaOutline(kMesas[k], az);
    }
  }
  double farAt(double az) const { return sample(far, az, 1, 0); }
  double dunesAt(double az) const { return sample(dunes, az, 1, 0); }
  double mesaAt(double az, size_t k) const { return sample(mesas, az, std::size(kMesas), k); }
  const std::vector<size_t>& farToNear() const { return order; }

 private:
  static double sample(const std::vector<double>& table, double az, size_t stride, size_t k) {
    const double x = std::fmod(az / 360.0 + 1.0, 1.0) * kSteps;
    const int i = static_cast<int>(x) % kSteps, j = (i + 1) % kSteps;
    const double f = x - std::floor(x);
    return table[i * stride + k] * (1 - f) + table[j * stride + k] * f;
  }
  std::vector<double> far, dunes, mesas;
  std::vector<size_t> order;
};

const Rgb kHaze = Rgb::hex(0xF3E6CC);

/// Rock of one mesa at a point of its face: strata, a cap, gullies, scree, lit or shaded flank.
Rgb mesaRock(const Mesa& m, const Skyline& sky, size_t k, double azimuth, double elevation) {
  static const Rgb kRocks[3][2] = {{Rgb::hex(0xA4522E), Rgb::hex(0xC06A3C)},
                                   {Rgb::hex(0xC49066), Rgb::hex(0xDDB487)},
                                   {Rgb::hex(0x7E4A32), Rgb::hex(0xA8623E)}};
  const Rgb* pair = kRocks[m.rock];
  const double top = sky.mesaAt(azimuth, k);
  const double up = elevation / std::max(top, 0.01);  // 0 at the foot .. 1 at the rim
  // Strata of uneven thickness that wander a little along the face.
  const double layer =
      fractalNoise(elevation * 1.6 + 0.4 * ringNoise(azimuth, 120, m.seed + 3), m.seed * 0.37, m.seed, 3);
  Rgb rock = pair[0].mix(pair[1], smooth(0.35, 0.65, layer));
  // A hard, paler or darker cap rock along the rim.
  if (m.rock != 1 && up > 0.86) rock = m.rock == 2 ? rock * 0.78 : rock.mix(Rgb::hex(0xE0B088), 0.35);
  // Soft gullies run down the cliff, deepest toward the foot.
  const double gully = ringFractal(azimuth, 240, m.seed + 5, 3);
  rock = rock * (1.0 - (0.08 + 0.1 * (1 - up)) * smooth(0.45, 0.75, gully));
  // Scree at the foot is lighter, sandier.
  const double scree = 1 - smooth(m.talus * m.height * 0.7, m.talus * m.height * 1.1, elevation);
  rock = rock.mix(Rgb::hex(0xC99660), scree * 0.6);
  // The face toward us looks away from the sun; the flank turned toward it is lit.
  const double x = angleDelta(azimuth, m.centre);
  const double flank = std::fabs(x) < m.halfWidth ? 0 : (x > 0 ? 1 : -1);
  const double normal = m.centre + 180 - 70 * flank;
  const double light = 0.62 + 0.38 * std::max(0.0, std::cos(radians(angleDelta(normal, kSunAzimuth))));
  return (rock * light).mix(kHaze, m.haze);
}

/// A few soft high clouds, wisps combed out by the wind; none near the horizon.
double cloudCover(Vec3 d, double elevation) {
  if (elevation < 6) return 0;
  const double up = std::sin(radians(elevation));
  const double px = d.x / up, py = d.y / up;  // on a layer high over the desert
  const double w = radians(20);
  const double along = px * std::cos(w) + py * std::sin(w), across = -px * std::sin(w) + py * std::cos(w);
  // Where there is cloud at all: a few patches.
  const double patches = fractalNoise(along * 0.45 + 3, across * 0.7 + 7, 61, 3);
  const double mask = smooth(0.56, 0.7, patches);
  if (mask <= 0) return 0;
  // Inside them, wisps twice as long as wide, frayed at their ends.
  const double wisps = fractalNoise(along * 1.6 + 0.6 * patches, across * 3.2, 67, 5);
  return mask * smooth(0.45, 0.75, wisps) * smooth(6, 20, elevation);
}

/// Colour seen in world direction d (x east, y north, −z up).
Rgb skyColour(Vec3 d, const Skyline& sky) {
  d = normalized(d);
  const double elevation = std::asin(std::clamp(-d.z, -1.0, 1.0)) * 180.0 / kPi;
  const double azimuth = std::atan2(d.x, d.y) * 180.0 / kPi;
  const Rgb zenith = Rgb::hex(0x6FA3D2), high = Rgb::hex(0xA9CBE6);
  const Vec3 sunDir = normalized(Vec3{std::cos(radians(kSunElevation)) * std::sin(radians(kSunAzimuth)),
                                      std::cos(radians(kSunElevation)) * std::cos(radians(kSunAzimuth)),
                                      -std::sin(radians(kSunElevation))});
  const double sunAngle = std::acos(std::clamp(dot(d, sunDir), -1.0, 1.0)) * 180.0 / kPi;
  const double glow = std::exp(-sunAngle / 9.0) * 0.5 + std::exp(-sunAngle / 40.0) * 0.18;

  if (elevation > 0) {
    // Deep blue overhead, paling through a band of dusty haze to the horizon.
    const double t = std::pow(std::clamp(elevation / 90.0, 0.0, 1.0), 0.6);
    Rgb c = high.mix(zenith, t);
    c = c.mix(kHaze, std::exp(-elevation / 7.0) * 0.95);
    const double cloud = cloudCover(d, elevation);
    if (cloud > 0) {
      const Rgb lit = Rgb::hex(0xFFFBF2).mix(Rgb::hex(0xFFE2B8), std::exp(-sunAngle / 25.0));
      c = c.mix(lit, cloud * 0.6);
    }
    // The skyline, back to front: the far range, the mesas from far to near, the dunes.
    bool ground = false;
    if (elevation < sky.farAt(azimuth)) {
      c = Rgb::hex(0xB08A78).mix(kHaze, 0.62 + 0.1 * (1 - elevation / 2.3));
      ground = true;
    }
    for (size_t k : sky.farToNear())
      if (elevation < 12 && elevation < sky.mesaAt(azimuth, k)) {
        c = mesaRock(kMesas[k], sky, k, azimuth, elevation);
        ground = true;
      }
    if (elevation < sky.dunesAt(azimuth)) {
      // Sunlit dune crests, their lee sides in shade.
      const double slope = sky.dunesAt(azimuth + 0.1) - sky.dunesAt(azimuth - 0.1);
      const double lit = 0.88 + 0.12 * std::tanh(-slope * 8 * std::cos(radians(angleDelta(azimuth, -90))));
      c = Rgb::hex(0xD6AA72).mix(kHaze, 0.3 + 0.2 * (1 - elevation)) * lit;
      ground = true;
    }
    c = c + Rgb::hex(0xFFF0C8) * (glow * (ground ? 0.4 : 1.0));
    if (!ground && sunAngle < 1.6) c = Rgb::hex(0xFFFDF2) * 1.2;
    return c;
  }
  // The desert floor below the horizon, laid on the ground plane (the eye one unit above it).
  // Only detail wider than a couple of pixels is drawn: toward the horizon a pixel covers ever
  // more ground, and finer noise there turns into flickering streaks. What is left there fades
  // into the haze.
  const double depth = std::max(d.z, 0.003);  // +z is down
  const double gx = d.x / depth, gy = d.y / depth;
  const double pixel = (kPi / 2) / kFaceSize;
  const double footprint = pixel / (depth * depth);  // ground covered by a pixel, radially
  auto keep = [&](double frequency) { return 1 - smooth(0.1, 0.3, frequency * footprint); };
  // Broad light and dark drifts, then finer mottling.
  double detail = 0, frequency = 0.6, amplitude = 0.5;
  for (int octave = 0; octave < 8; ++octave) {
    const double k = keep(frequency);
    if (k <= 0) break;
    detail += (valueNoise(gx * frequency, gy * frequency, 5 + octave * 13u) - 0.5) * amplitude * k;
    frequency *= 2.0;
    amplitude *= 0.72;
  }
  Rgb floor = Rgb::hex(0xC4955C).mix(Rgb::hex(0xE6C690), std::clamp(0.5 + detail * 1.6, 0.0, 1.0));
  // Faint wind ripples across the sand from the west, bent by the drifts.
  const double rippleFrequency = 16.0;
  if (keep(rippleFrequency) > 0) {
    const double warp = fractalNoise(gx * 1.5, gy * 1.5, 77, 3) * 3.0;
    const double ripple = std::sin((gx * rippleFrequency + warp) * 2 * kPi + gy * 2.0);
    floor = floor * (1 + 0.03 * ripple * keep(rippleFrequency));
  }
  // Pebbles: small dark stones, thicker in some patches than others.
  const double pebbleFrequency = 24.0;
  if (keep(pebbleFrequency * 3) > 0) {
    const double patch = smooth(0.45, 0.62, fractalNoise(gx * 0.6 + 11, gy * 0.6 - 4, 71, 3));
    const double px = gx * pebbleFrequency, py = gy * pebbleFrequency;
    const int cx = static_cast<int>(std::floor(px)), cy = static_cast<int>(std::floor(py));
    double stone = 0;
    for (int j = -1; j <= 1; ++j)
      for (int i = -1; i <= 1; ++i) {
        const int x = cx + i, y = cy + j;
        if (hashNoise(x, y, 79) > 0.25 + 0.5 * patch) continue;
        const double sx = x + 0.2 + 0.6 * hashNoise(x, y, 81), sy = y + 0.2 + 0.6 * hashNoise(x, y, 83);
        const double r = 0.08 + 0.12 * hashNoise(x, y, 85);
        const double dist = std::hypot(px - sx, (py - sy) * 1.2);
        stone = std::max(stone, 1 - smooth(r * 0.6, r, dist));
      }
    floor = floor.mix(Rgb::hex(0x7E6650), stone * 0.75 * keep(pebbleFrequency * 3));
  }
  const double fade = std::exp(elevation / 3.0);  // 1 at the horizon
  return floor.mix(kHaze, std::clamp(fade, 0.0, 1.0)) + Rgb::hex(0xFFF0C8) * (glow * 0.3);
}

}  // namespace

Image skyFace(int face) {
  const Skyline sky;
  Image image(kFaceSize, kFaceSize);
  const auto& c = kCorners[face];
  for (int py = 0; py < kFaceSize; ++py)
    for (int px = 0; px < kFaceSize; ++px) {
      const double u = (px + 0.5) / kFaceSize, v = (py + 0.5) / kFaceSize;
      double local[3];
      for (int k = 0; k < 3; ++k)
        local[k] = (c[0][k] * (1 - u) + c[1][k] * u) * (1 - v) + (c[3][k] * (1 - u) + c[2][k] * u) * v;
      // The game turns the box by −90 degrees about x: skybox +y (up) becomes world −z, +z becomes +y.
      const Vec3 world{local[0], local[2], -local[1]};
      image.at(px, py) = skyColour(world, sky);
    }
  return image;
}

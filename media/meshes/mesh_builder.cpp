#include "mesh_builder.h"

#include <algorithm>
#include <cmath>

void MeshBuilder::setSwatch(int cell) {
  uvMap = nullptr;
  swatchU = ((cell % kAtlasCells) + 0.5) / kAtlasCells;
  swatchV = ((cell / kAtlasCells) + 0.5) / kAtlasCells;
}

namespace {

/// World units one atlas cell spans on a face: smaller faces show the middle of the cell's
/// paint, larger ones are squeezed so the whole cell (its panel lines and rivets) fits them.
constexpr double kCellSpan = 1.1;
/// Share of a cell a face may use: the rest is a margin of plain paint that keeps mipmaps and
/// the JPEG's blocks from bleeding the neighbouring cell in.
constexpr double kCellUse = 0.84;

/// Texture coordinates inside one atlas cell for a flat polygon, projected on its own plane
/// with "down" on the face pointing down in the world so wear and grime run the right way.
std::vector<std::array<double, 2>> cellCoordinates(const std::vector<Vec3>& points, double centreU,
                                                   double centreV) {
  Vec3 n;
  for (size_t i = 0; i < points.size(); ++i) n = n + cross(points[i], points[(i + 1) % points.size()]);
  n = normalized(n);
  const Vec3 down{0, 0, 1};  // heights are negative z
  Vec3 across = cross(down, n);
  if (length(across) < 0.3) across = cross(Vec3{0, 1, 0}, n);  // a roof or a floor
  across = normalized(across);
  const Vec3 below = normalized(cross(n, across));
  double minA = 1e30, maxA = -1e30, minB = 1e30, maxB = -1e30;
  for (const Vec3& p : points) {
    minA = std::min(minA, dot(p, across));
    maxA = std::max(maxA, dot(p, across));
    minB = std::min(minB, dot(p, below));
    maxB = std::max(maxB, dot(p, below));
  }
  const double half = kCellUse / kAtlasCells / 2;
  const double scaleA = 2 * half / std::max(kCellSpan, maxA - minA),
               scaleB = 2 * half / std::max(kCellSpan, maxB - minB);
  std::vector<std::array<double, 2>> uv;
  for (const Vec3& p : points)
    uv.push_back({centreU + (dot(p, across) - (minA + maxA) / 2) * scaleA,
                  centreV + (dot(p, below) - (minB + maxB) / 2) * scaleB});
  return uv;
}

}  // namespace

void MeshBuilder::emit(const std::vector<Vec3>& worldPoints, Vec3 normal,
                       const std::vector<Vec3>& localPoints) {
  const int first = static_cast<int>(mesh.vertices.size());
  const auto cellUv =
      uvMap ? std::vector<std::array<double, 2>>{} : cellCoordinates(localPoints, swatchU, swatchV);
  for (size_t i = 0; i < worldPoints.size(); ++i) {
    MeshVertex v;
    v.pos = worldPoints[i];
    v.normal = normal;
    if (uvMap) {
      const auto uv = uvMap(localPoints[i]);
      v.u = uv[0];
      v.v = uv[1];
    } else {
      v.u = cellUv[i][0];
      v.v = cellUv[i][1];
    }
    v.bone = currentBone;
    mesh.vertices.push_back(v);
  }
  for (size_t i = 2; i < worldPoints.size(); ++i)
    mesh.triangles.push_back({first, first + static_cast<int>(i - 1), first + static_cast<int>(i)});
}

void MeshBuilder::face(const std::vector<Vec3>& points, Vec3 inside) {
  if (points.size() < 3) return;
  Vec3 centre;
  for (const Vec3& p : points) centre = centre + p;
  centre = centre * (1.0 / points.size());
  // Newell's method copes with slightly bent quads.
  Vec3 n;
  for (size_t i = 0; i < points.size(); ++i) n = n + cross(points[i], points[(i + 1) % points.size()]);
  if (length(n) < 1e-12) return;
  std::vector<Vec3> local = points;
  if (dot(n, centre - inside) < 0) {
    std::reverse(local.begin(), local.end());
    n = n * -1;
  }
  std::vector<Vec3> world;
  for (const Vec3& p : local) world.push_back(place.point(p));
  // The game lights its world with one point light high overhead and no ambient light, so a face
  // turned away from it would go black. Tilting the shading normal up keeps such faces readable
  // while the facets still differ in brightness.
  const Vec3 shading = normalized(normalized(place.direction(n)) + Vec3{0, 0, -normalLift});
  emit(world, shading, local);
}

void MeshBuilder::doubleFace(const std::vector<Vec3>& points) {
  if (points.size() < 3) return;
  Vec3 n;
  for (size_t i = 0; i < points.size(); ++i) n = n + cross(points[i], points[(i + 1) % points.size()]);
  Vec3 centre;
  for (const Vec3& p : points) centre = centre + p;
  centre = centre * (1.0 / points.size());
  face(points, centre - normalized(n));
  face(points, centre + normalized(n));
}

void MeshBuilder::box(Vec3 a, Vec3 b) { loft(rect(a.x, a.y, b.x, b.y, a.z), rect(a.x, a.y, b.x, b.y, b.z)); }

void MeshBuilder::loft(const std::vector<Vec3>& lower, const std::vector<Vec3>& upper, bool capLower,
                       bool capUpper) {
  const size_t n = lower.size();
  Vec3 inside;
  for (size_t i = 0; i < n; ++i) inside = inside + lower[i] + upper[i];
  inside = inside * (0.5 / n);
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    std::vector<Vec3> quad = {lower[i], lower[j], upper[j], upper[i]};
    if (length(upper[i] - upper[j]) < 1e-9) quad = {lower[i], lower[j], upper[i]};
    if (length(lower[i] - lower[j]) < 1e-9) quad = {lower[i], upper[j], upper[i]};
    face(quad, inside);
  }
  if (capLower) face(lower, inside);
  if (capUpper) face(upper, inside);
}

void MeshBuilder::tube(Vec3 a, Vec3 b, double r0, double r1, int sides, double phaseDegrees) {
  const Vec3 axis = normalized(b - a);
  const Vec3 helper = std::fabs(axis.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
  const Vec3 u = normalized(cross(axis, helper));
  const Vec3 v = cross(axis, u);
  std::vector<Vec3> lower, upper;
  for (int i = 0; i < sides; ++i) {
    const double t = radians(phaseDegrees + 360.0 * i / sides);
    const Vec3 d = u * std::cos(t) + v * std::sin(t);
    lower.push_back(a + d * r0);
    upper.push_back(b + d * r1);
  }
  loft(lower, upper, r0 > 0, r1 > 0);
}

void MeshBuilder::ellipsoid(Vec3 centre, Vec3 radii, int segments, int rings) {
  auto point = [&](int ringIndex, int segment) {
    const double phi = kPi * ringIndex / rings;  // 0 at the top (-z)
    const double theta = 2 * kPi * segment / segments;
    return Vec3{centre.x + radii.x * std::sin(phi) * std::sin(theta),
                centre.y + radii.y * std::sin(phi) * std::cos(theta), centre.z - radii.z * std::cos(phi)};
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const Vec3 p00 = point(r, s), p01 = point(r, s + 1), p10 = point(r + 1, s), p11 = point(r + 1, s + 1);
      if (r == 0)
        face({p00, p11, p10}, centre);
      else if (r == rings - 1)
        face({p00, p01, p10}, centre);
      else
        face({p00, p01, p11, p10}, centre);
    }
}

std::vector<Vec3> ring(Vec3 centre, double rx, double ry, int sides, double phaseDegrees) {
  std::vector<Vec3> points;
  for (int i = 0; i < sides; ++i) {
    const double t = radians(phaseDegrees + 360.0 * i / sides);
    points.push_back({centre.x + rx * std::sin(t), centre.y + ry * std::cos(t), centre.z});
  }
  return points;
}

std::vector<Vec3> rect(double x0, double y0, double x1, double y1, double z) {
  return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
}

std::vector<std::array<double, 2>> footprint(const Mesh& mesh, int maxPoints) {
  using P = std::array<double, 2>;
  std::vector<P> points;
  for (const MeshVertex& v : mesh.vertices) points.push_back({v.pos.x, v.pos.y});
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  auto turn = [](const P& o, const P& a, const P& b) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
  };
  // Monotone chain hull, anticlockwise in x-y.
  std::vector<P> hull(2 * points.size());
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 1e-12) --k;
    hull[k++] = points[i];
  }
  for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 1e-12) --k;
    hull[k++] = points[i - 1];
  }
  hull.resize(k - 1);
  // Drop the corner that loses the least area until few enough remain: the outline stays convex
  // and hugs the mesh.
  while (static_cast<int>(hull.size()) > maxPoints) {
    size_t best = 0;
    double bestArea = 1e300;
    for (size_t i = 0; i < hull.size(); ++i) {
      const P& a = hull[(i + hull.size() - 1) % hull.size()];
      const P& b = hull[(i + 1) % hull.size()];
      const double area = std::fabs(turn(a, hull[i], b));
      if (area < bestArea) {
        bestArea = area;
        best = i;
      }
    }
    hull.erase(hull.begin() + static_cast<long>(best));
  }
  for (P& p : hull)
    for (double& c : p) c = std::round(c * 1000.0) / 1000.0;
  return hull;
}

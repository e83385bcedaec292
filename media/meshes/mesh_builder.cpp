#include "mesh_builder.h"

#include <algorithm>
#include <cmath>

void MeshBuilder::setSwatch(int cell) {
  uvMap = nullptr;
  swatchU = ((cell % kAtlasCells) + 0.5) / kAtlasCells;
  swatchV = ((cell / kAtlasCells) + 0.5) / kAtlasCells;
}

void MeshBuilder::emit(const std::vector<Vec3>& worldPoints, Vec3 normal,
                       const std::vector<Vec3>& localPoints) {
  const int first = static_cast<int>(mesh.vertices.size());
  for (size_t i = 0; i < worldPoints.size(); ++i) {
    MeshVertex v;
    v.pos = worldPoints[i];
    v.normal = normal;
    if (uvMap) {
      const auto uv = uvMap(localPoints[i]);
      v.u = uv[0];
      v.v = uv[1];
    } else {
      v.u = swatchU;
      v.v = swatchV;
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

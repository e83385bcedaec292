#pragma once

#include <cmath>
#include <utility>

#include "objects/game_node.h"
#include "physics/collision.h"

/// A body's faces as the contact test sees them: each edge normal with the body's extent along
/// it, widened for rounding. A second body whose bounding circle lies wholly off one of these
/// bands cannot touch the first: the contact test, which tries every edge normal of both
/// bodies and does nothing once one shows a gap, would find that gap. Checking the bands first
/// therefore skips the test without changing what happens.
struct FaceBands {
  Vec3d position;
  double angle = 0;
  int count = 0;
  double axisX[Polygon::maxVertices];
  double axisY[Polygon::maxVertices];
  double low[Polygon::maxVertices];
  double high[Polygon::maxVertices];

  void read(const GameNode& body) {
    position = body.position;
    angle = body.angle;
    const Polygon world = worldPolygon(body);
    count = world.count;
    for (int k = 0; k < count; ++k) {
      const Vec2 axis = normalised(perpendicular(edgeOf(world, k)));
      const Projection p = project(world, axis);
      const double slack = 1e-9 * (1 + std::fabs(p.min) + std::fabs(p.max));
      axisX[k] = axis.X;
      axisY[k] = axis.Y;
      low[k] = p.min - slack;
      high[k] = p.max + slack;
    }
    // Narrow extents first: across a long wall, its thickness settles most bodies at once.
    for (int k = 1; k < count; ++k)
      for (int m = k; m > 0 && high[m] - low[m] < high[m - 1] - low[m - 1]; --m) {
        std::swap(axisX[m], axisX[m - 1]);
        std::swap(axisY[m], axisY[m - 1]);
        std::swap(low[m], low[m - 1]);
        std::swap(high[m], high[m - 1]);
      }
  }
  /// Whether the bands were read with the body where it is now.
  bool stillDescribes(const GameNode& body) const {
    return body.position == position && body.angle == angle && body.shape.count == count;
  }
  /// True only when the circle of `reach` around (x, y) lies wholly off one band.
  bool clearlyApart(double x, double y, double reach) const {
    for (int k = 0; k < count; ++k) {
      const double c = x * axisX[k] + y * axisY[k];
      if (c - reach > high[k] || c + reach < low[k]) return true;
    }
    return false;
  }
};

/// The body's bounding radius widened by the rounding of its position and outline; infinite
/// (nothing is clearly apart from it) for a body whose outline or numbers cannot be trusted.
inline double roundingSafeReach(const GameNode& body) {
  const double r = body.shape.radius;
  if (body.shape.count == 0 || !std::isfinite(r) || !std::isfinite(body.position.X) ||
      !std::isfinite(body.position.Y))
    return INFINITY;
  return r + 1e-9 * (1 + std::fabs(body.position.X) + std::fabs(body.position.Y) + r);
}

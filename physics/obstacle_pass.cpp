// Active bodies against obstacles. Every active body near a long wall is within the wall's
// bounding circle, so most pairs that pass the reach test do not touch. The faces of each
// obstacle are worked out once per sub-step, and a pair whose mover clearly lies off one of
// them (bounding circle included, with room for rounding) is passed over: the contact test
// would have found the same gap on the same face and done nothing. Contact callbacks change the
// two bodies of their contact; an obstacle moved by a callback elsewhere is read again at the
// next sub-step.
#include <cmath>
#include <utility>
#include <vector>

#include "objects/game_node.h"
#include "physics/collision.h"
#include "physics/world_step.h"
#include "shell/game.h"

namespace {

double speedOf(const GameNode& body) {
  const Vec3d& v = body.velocity;
  return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
}

/// An obstacle's faces as the contact test sees them, and where the obstacle was then. Each
/// face keeps the obstacle's extent along its normal, widened for rounding; their order does
/// not matter, since a gap on any of them settles the test.
struct ObstacleFaces {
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
  bool stillDescribes(const GameNode& body) const {
    return body.position == position && body.angle == angle && body.shape.count == count;
  }
  /// True only when the mover's bounding circle (widened by `reach`, which covers rounding)
  /// lies wholly off one face: then the contact test finds a gap on that face.
  bool clearlyApart(double x, double y, double reach) const {
    for (int k = 0; k < count; ++k) {
      const double c = x * axisX[k] + y * axisY[k];
      if (c - reach > high[k] || c + reach < low[k]) return true;
    }
    return false;
  }
};

// The mover's bounding radius widened by the rounding of its position and outline; infinite
// (nothing is clearly apart) for a mover whose outline or numbers cannot be trusted.
double roundingSafeReach(const GameNode& mover) {
  const double r = mover.shape.radius;
  if (mover.shape.count == 0 || !std::isfinite(r) || !std::isfinite(mover.position.X) ||
      !std::isfinite(mover.position.Y))
    return INFINITY;
  return r + 1e-9 * (1 + std::fabs(mover.position.X) + std::fabs(mover.position.Y) + r);
}

}  // namespace

void resolveAgainstObstacles(Game& world, double dt) {
  NodeList& active = world.activeNodes;
  NodeList& inactive = world.inactiveNodes;
  if (active.count == 0 || inactive.count == 0) return;
  std::vector<ObstacleFaces> faces(inactive.count);
  for (int k = 0; k < inactive.count; ++k) faces[k].read(*inactive.nodes[k]);
  for (int i = 0; i < active.count; ++i) {
    GameNode* a = active.nodes[i];
    if (a->fixed && a->noSpin) continue;
    double safeReach = roundingSafeReach(*a);
    // The mover's lead is read again after every contact, which may have changed it.
    double lead = speedOf(*a) * dt + a->shape.radius;
    for (int k = 0; k < inactive.count; ++k) {
      if (faces[k].clearlyApart(a->position.X, a->position.Y, safeReach)) continue;
      GameNode* s = inactive.nodes[k];
      const double dx = a->position.X - s->position.X;
      const double dy = a->position.Y - s->position.Y;
      if (!(lead + s->shape.radius >= std::sqrt(dx * dx + dy * dy))) continue;
      world.resolveContact(a, s, dt);
      lead = speedOf(*a) * dt + a->shape.radius;
      safeReach = roundingSafeReach(*a);
      // Contact callbacks change the two bodies of their contact; the obstacle's faces are
      // read again if it was moved or turned.
      if (!faces[k].stillDescribes(*s)) faces[k].read(*s);
    }
  }
}

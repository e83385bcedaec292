// Active bodies against obstacles. Every active body near a long wall is within the wall's
// bounding circle, so most pairs that pass the reach test do not touch. The faces of each
// obstacle are worked out once per sub-step, and a pair whose mover clearly lies off one of
// them (bounding circle included, with room for rounding) is passed over: the contact test
// would have found the same gap on the same face and done nothing. Contact callbacks change the
// two bodies of their contact; an obstacle moved by a callback elsewhere is read again at the
// next sub-step.
#include <cmath>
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

/// An obstacle's faces as the contact test sees them, and where the obstacle was then.
struct ObstacleFaces {
  Vec3d position;
  double angle = 0;
  int count = 0;
  Vec2 axes[Polygon::maxVertices];
  double min[Polygon::maxVertices];
  double max[Polygon::maxVertices];

  void read(const GameNode& body) {
    position = body.position;
    angle = body.angle;
    const Polygon world = worldPolygon(body);
    count = world.count;
    for (int k = 0; k < count; ++k) {
      axes[k] = normalised(perpendicular(edgeOf(world, k)));
      const Projection p = project(world, axes[k]);
      min[k] = p.min;
      max[k] = p.max;
    }
  }
  bool stillDescribes(const GameNode& body) const {
    return body.position == position && body.angle == angle && body.shape.count == count;
  }
  /// True only when a face shows a gap wider than any rounding could close.
  bool clearlyApart(const GameNode& mover) const {
    const Vec2 centre(mover.position.X, mover.position.Y);
    const double r = mover.shape.radius;
    for (int k = 0; k < count; ++k) {
      const double c = dot(centre, axes[k]);
      const double slack = 1e-9 * (1 + std::fabs(c) + r + std::fabs(min[k]) + std::fabs(max[k]));
      if (c - r - max[k] > slack || min[k] - (c + r) > slack) return true;
    }
    return false;
  }
};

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
    // Only a mover with an outline and a finite radius lies within its bounding circle.
    bool bounded = a->shape.count > 0 && std::isfinite(a->shape.radius);
    // The mover's lead is read again after every contact, which may have changed it.
    double lead = speedOf(*a) * dt + a->shape.radius;
    for (int k = 0; k < inactive.count; ++k) {
      if (bounded && faces[k].clearlyApart(*a)) continue;
      GameNode* s = inactive.nodes[k];
      const double dx = a->position.X - s->position.X;
      const double dy = a->position.Y - s->position.Y;
      if (!(lead + s->shape.radius >= std::sqrt(dx * dx + dy * dy))) continue;
      world.resolveContact(a, s, dt);
      lead = speedOf(*a) * dt + a->shape.radius;
      bounded = a->shape.count > 0 && std::isfinite(a->shape.radius);
      // Contact callbacks change the two bodies of their contact; the obstacle's faces are
      // read again if it was moved or turned.
      if (!faces[k].stillDescribes(*s)) faces[k].read(*s);
    }
  }
}

// Ray and point queries: how enemies see the player, where shots stop and what the editor
// picks. All of them work on the outlines in the ground plane.
#include <cmath>

#include "objects/game_node.h"
#include "physics/collision.h"
#include "shell/game.h"

namespace {

bool within(double value, double a, double b) {
  const double lo = std::fmin(a, b) - 0.01;
  const double hi = std::fmax(a, b) + 0.01;
  return lo <= value && value <= hi;
}

}  // namespace

// Cheap rejections first (bounding circle, then the outline's shadow across the ray), then the
// nearest crossing of the ray with any edge. The crossing is found in slope form, with the
// vertical edge or ray handled on its own; the result may overshoot maxLength by up to 10 %.
double Game::rayDistance(Vec2 origin, Vec2 direction, double maxLength, const GameNode* body) const {
  const Vec2 centre(body->position.X, body->position.Y);
  const double radius = body->shape.radius;
  // The bounding circle is out of reach only when even its nearest point is. (Comparing with
  // the tangent length instead, as this test once did, missed bodies right in front of a short
  // ray: bullets went a sub-step deep into crates.)
  if ((centre - origin).getLength() - radius > maxLength) return -1;
  // A ray without a direction crosses nothing (a bullet that did not move in a paused or
  // zero-length sub-step used to "hit" whatever its vertical line met).
  if (direction.X == 0 && direction.Y == 0) return -1;
  const Vec2 d = normalised(direction);
  const Vec2 n = perpendicular(d);
  if (std::fabs(dot(centre, n) - dot(origin, n)) > radius) return -1;
  const Polygon polygon = worldPolygon(*body);
  if (polygon.count == 0) return -1;
  const Projection across = project(polygon, n);
  const double originAcross = dot(origin, n);
  if (!(across.min <= originAcross && originAcross <= across.max)) return -1;

  double limit = 1.1 * maxLength;
  bool found = false;
  const bool rayVertical = d.X == 0;
  const double raySlope = rayVertical ? 0 : d.Y / d.X;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 a = vertexOf(polygon, i);
    const Vec2 b = vertexOf(polygon, i + 1 < polygon.count ? i + 1 : 0);
    const bool edgeVertical = a.X == b.X;
    const double edgeSlope = edgeVertical ? 0 : (b.Y - a.Y) / (b.X - a.X);
    double x;
    if (edgeVertical)
      x = a.X;
    else if (rayVertical)
      x = origin.X;
    else
      x = (a.Y - origin.Y + raySlope * origin.X - edgeSlope * a.X) / (raySlope - edgeSlope);
    double y;
    if (!rayVertical)
      y = origin.Y + raySlope * (x - origin.X);
    else if (!edgeVertical)
      y = a.Y + edgeSlope * (x - a.X);
    else
      continue;  // a vertical ray along a vertical edge crosses it nowhere in particular
    if (!within(x, a.X, b.X) || !within(y, a.Y, b.Y)) continue;
    const double distance = dot(Vec2(x, y), d) - dot(origin, d);
    if (0 <= distance && distance < limit) {
      limit = distance;
      found = true;
    }
  }
  return found ? limit : -1;
}

GameNode* Game::firstHit(Vec2 from, Vec2 to, const GameNode* ignore) const {
  double best = (to - from).getLength();
  GameNode* hit = nullptr;
  auto consider = [&](GameNode* body) {
    const double reach = best + body->shape.radius;
    if (!(reach * reach > (Vec2(body->position.X, body->position.Y) - from).getLengthSQ())) return;
    const double t = rayDistance(from, to - from, best, body);
    if (0 <= t && t < best) {
      best = t;
      hit = body;
    }
  };
  for (int i = 0; i < inactiveNodes.count; ++i) consider(inactiveNodes.nodes[i]);
  for (int i = 0; i < activeNodes.count; ++i) {
    GameNode* body = activeNodes.nodes[i];
    // What the ignored body owns (its rider, its own shot) is never in its way.
    if (body != ignore && !(ignore && body->owner == ignore)) consider(body);
  }
  return hit;
}

double Game::obstacleDistance(Vec2 from, Vec2 to) const {
  double best = (to - from).getLength();
  for (int i = 0; i < inactiveNodes.count; ++i) {
    const GameNode* body = inactiveNodes.nodes[i];
    const double reach = best + body->shape.radius;
    if (!(reach * reach > (Vec2(body->position.X, body->position.Y) - from).getLengthSQ())) continue;
    const double t = rayDistance(from, to - from, best, body);
    if (0 <= t && t < best) best = t;
  }
  return best;
}

bool Game::lineOfSight(const GameNode* from, const GameNode* to) const {
  const Vec2 origin(from->position.X, from->position.Y);
  const Vec2 s = Vec2(to->position.X, to->position.Y) - origin;
  const double target = rayDistance(origin, s, s.getLength() + 1.0, to);
  auto blocks = [&](const GameNode* body) {
    const double t = rayDistance(origin, s, target, body);
    return 0 <= t && t < target;
  };
  for (int i = 0; i < inactiveNodes.count; ++i) {
    const GameNode* body = inactiveNodes.nodes[i];
    if (body->passive == 0 && blocks(body)) return false;
  }
  for (int i = 0; i < activeNodes.count; ++i) {
    const GameNode* body = activeNodes.nodes[i];
    // What the looker owns (its rider, its shot in flight) does not hide the target from it.
    if (body != from && body != to && body->passive == 0 && body->owner != from && blocks(body)) return false;
  }
  return true;
}

bool Game::containsPoint(const GameNode* body, Vec2 point) const {
  if (body->shape.count < 3) return false;
  const Polygon polygon = worldPolygon(*body);
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 axis = normalised(perpendicular(edgeOf(polygon, i)));
    const Projection p = project(polygon, axis);
    const double c = dot(point, axis);
    if (!(p.min < c && c < p.max)) return false;
  }
  return true;
}

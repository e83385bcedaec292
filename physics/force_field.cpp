#include <cmath>

#include "objects/game_node.h"
#include "physics/collision.h"
#include "shell/game.h"

// A force body pushes what its circle overlaps, the harder the deeper the overlap: away from
// its centre for a radial field (an explosion), along its heading otherwise (a blower, a
// blast). A body already moving with the push is pushed less.
void Game::fieldPush(GameNode* body, GameNode* field, double dt) {
  const double R = field->fieldRadius;
  const Polygon polygon = worldPolygon(*body);
  // A field without reach, or a body without an outline, has nothing to push with or on.
  if (!(R > 0) || polygon.count == 0) return;
  const Vec2 centre(field->position.X, field->position.Y);

  double depth = 0;
  bool first = true;
  auto testAxis = [&](Vec2 axis) {
    const Projection p = project(polygon, axis);
    const double c = dot(centre, axis);
    Projection circle;
    circle.min = c - R;
    circle.max = c + R;
    const double s = separation(p, circle);
    if (s > 0) return false;
    if (first || std::fabs(s) < depth) depth = std::fabs(s);
    first = false;
    return true;
  };
  for (int i = 0; i < polygon.count; ++i)
    if (!testAxis(normalised(perpendicular(edgeOf(polygon, i))))) return;
  int nearest = 0;
  double nearestDistance = (vertexOf(polygon, 0) - centre).getLengthSQ();
  for (int i = 1; i < polygon.count; ++i) {
    const double d = (vertexOf(polygon, i) - centre).getLengthSQ();
    if (d < nearestDistance) {
      nearestDistance = d;
      nearest = i;
    }
  }
  if (!testAxis(normalised(centre - vertexOf(polygon, nearest)))) return;

  double dist = R - depth;
  if (dist < 0) dist = 0;
  const double k = (R - dist) / R * dt;
  const Vec2 bodyCentre(body->position.X, body->position.Y);
  const Vec2 direction = field->fieldRadial ? normalised(bodyCentre - centre) : headingOf(field->angle);
  Vec2 push = direction * k * field->fieldStrength;
  const double along = dot(Vec2(body->velocity.X, body->velocity.Y), push);
  if (along > 1)
    push = Vec2(0, 0);
  else if (along > 0)
    push *= (1 - along);
  body->applyImpulse(push.X, push.Y, normalised(centre - bodyCentre), false);
  body->velocity.Z = (R - dist) * field->fieldLift / R;
  field->applyField(body, dist, dt);
  body->owner = nullptr;
}

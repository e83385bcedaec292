/*
 * Turns a body's outline, angle and motion into world-frame numbers for the contact code, and
 * guards the mass it divides by.
 */
#include "physics/collision.h"

#include <cmath>

#include "objects/game_node.h"
#include "shell/game.h"

Vec2 headingOf(double angleDegrees) {
  const double theta = degreesToRadians(angleDegrees);
  return Vec2(std::sin(theta), std::cos(theta));
}

Polygon worldPolygon(const GameNode& body) {
  const double c = body.turnCosine();
  const double s = body.turnSine();
  Polygon world;
  world.count = body.shape.count;
  world.radius = body.shape.radius;
  for (int i = 0; i < body.shape.count; ++i) {
    const double vx = body.shape.vx[i];
    const double vy = body.shape.vy[i];
    // Rotation by the body's cached turn: a growing angle turns vertices clockwise, from +y
    // towards +x, matching headingOf.
    world.vx[i] = c * vx + s * vy + body.position.X;
    world.vy[i] = c * vy - s * vx + body.position.Y;
  }
  return world;
}

Vec2 pointVelocity(const GameNode& body, Vec2 point) {
  const Vec2 r = point - Vec2(body.position.X, body.position.Y);
  // Spin is in degrees per time unit, so it is converted to radians; the minus sign makes positive
  // spin turn clockwise, like the outline.
  const Vec2 turn = perpendicular(r) * -(body.spin * physicsPi / 180.0);
  return Vec2(body.velocity.X + turn.X, body.velocity.Y + turn.Y);
}

double massOf(const GameNode& body) { return (body.mass > 0 && std::isfinite(body.mass)) ? body.mass : 1.0; }

#include "physics/collision.h"

#include <cmath>

#include "objects/game_node.h"
#include "shell/game.h"

Vec2 normalised(Vec2 v) {
  const double length = std::sqrt(v.X * v.X + v.Y * v.Y);
  if (length == 0) return v;
  return Vec2(v.X / length, v.Y / length);
}

Vec2 headingOf(double angleDegrees) {
  const double theta = degreesToRadians(angleDegrees);
  return Vec2(std::sin(theta), std::cos(theta));
}

Projection project(const Polygon& polygon, Vec2 axis) {
  Projection p;
  if (polygon.count == 0) return p;
  p.min = p.max = dot(vertexOf(polygon, 0), axis);
  p.minCount = p.maxCount = 1;
  for (int i = 1; i < polygon.count; ++i) {
    const double c = dot(vertexOf(polygon, i), axis);
    if (std::fabs(c - p.max) <= 0.01 && p.maxCount < 2) p.maxIndices[p.maxCount++] = i;
    if (std::fabs(c - p.min) <= 0.01 && p.minCount < 2) p.minIndices[p.minCount++] = i;
    // A vertex further out replaces the whole end.
    if (c > p.max) {
      p.max = c;
      p.maxIndices[0] = i;
      p.maxCount = 1;
    } else if (c < p.min) {
      p.min = c;
      p.minIndices[0] = i;
      p.minCount = 1;
    }
  }
  return p;
}

double separation(const Projection& a, const Projection& b) {
  if (b.min > a.min) return b.min - a.max;
  return a.min - b.max;
}

Polygon worldPolygon(const GameNode& body) {
  const double theta = degreesToRadians(body.angle);
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  Polygon world;
  world.count = body.shape.count;
  world.radius = body.shape.radius;
  for (int i = 0; i < body.shape.count; ++i) {
    const double vx = body.shape.vx[i];
    const double vy = body.shape.vy[i];
    world.vx[i] = c * vx + s * vy + body.position.X;
    world.vy[i] = c * vy - s * vx + body.position.Y;
  }
  return world;
}

Vec2 edgeOf(const Polygon& polygon, int i) {
  const int next = (i < polygon.count - 1) ? i + 1 : 0;
  return vertexOf(polygon, next) - vertexOf(polygon, i);
}

Vec2 pointVelocity(const GameNode& body, Vec2 point) {
  const Vec2 r = point - Vec2(body.position.X, body.position.Y);
  const Vec2 turn = perpendicular(r) * -(body.spin * physicsPi / 180.0);
  return Vec2(body.velocity.X + turn.X, body.velocity.Y + turn.Y);
}

double massOf(const GameNode& body) { return (body.mass > 0 && std::isfinite(body.mass)) ? body.mass : 1.0; }

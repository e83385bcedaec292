#pragma once

#include <irrlicht.h>

#include <cmath>

#include "objects/game_node.h"
#include "physics/angles.h"
#include "physics/polygon.h"

using Vec2 = irr::core::vector2d<double>;

inline double dot(Vec2 a, Vec2 b) { return a.X * b.X + a.Y * b.Y; }
/// (x, y) turned a quarter: (-y, x).
inline Vec2 perpendicular(Vec2 v) { return Vec2(-v.Y, v.X); }
/// Unit vector; a zero vector stays zero.
inline Vec2 normalised(Vec2 v) {
  const double length = std::sqrt(v.X * v.X + v.Y * v.Y);
  if (length == 0) return v;
  return Vec2(v.X / length, v.Y / length);
}
/// Heading of an angle in degrees: (sin, cos); 0 faces +y, 90 faces +x.
Vec2 headingOf(double angleDegrees);

/// Extent of a polygon along an axis, with up to two vertices at each end.
struct Projection {
  double min = 0;
  double max = 0;
  int minIndices[2] = {0, 0};
  int minCount = 0;
  int maxIndices[2] = {0, 0};
  int maxCount = 0;
};

/// Projects on an axis that need not be unit. Vertices within 0.01 of an end count as lying
/// at that end, so a flat face shows as two vertices (an edge contact) and not one.
inline Projection project(const Polygon& polygon, Vec2 axis) {
  Projection p;
  if (polygon.count == 0) return p;
  p.min = p.max = polygon.vx[0] * axis.X + polygon.vy[0] * axis.Y;
  p.minCount = p.maxCount = 1;
  for (int i = 1; i < polygon.count; ++i) {
    const double c = polygon.vx[i] * axis.X + polygon.vy[i] * axis.Y;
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
/// Gap between two projections on one axis: positive apart, zero or negative overlapping.
inline double separation(const Projection& a, const Projection& b) {
  if (b.min > a.min) return b.min - a.max;
  return a.min - b.max;
}
/// The body's outline turned by its angle and moved to its position.
Polygon worldPolygon(const GameNode& body);
/// Vertex i of a polygon.
inline Vec2 vertexOf(const Polygon& polygon, int i) { return Vec2(polygon.vx[i], polygon.vy[i]); }
/// Edge i: from vertex i to the next, the last one back to vertex 0.
inline Vec2 edgeOf(const Polygon& polygon, int i) {
  const int next = (i < polygon.count - 1) ? i + 1 : 0;
  return Vec2(polygon.vx[next] - polygon.vx[i], polygon.vy[next] - polygon.vy[i]);
}
/// Velocity of the body's material at a world point, in x and y (spin included).
Vec2 pointVelocity(const GameNode& body, Vec2 point);
/// The mass the physics divides by. A definition cut short reads as mass 0 (and a corrupt one
/// can give a negative or endless mass); such a body moves as if it had the default mass 1,
/// so it can neither turn positions into NaN nor throw others to infinity.
double massOf(const GameNode& body);
/// Length of the body's velocity, height included: how far it can travel in one time unit.
inline double speedOf(const GameNode& body) {
  const Vec3d& v = body.velocity;
  return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
}

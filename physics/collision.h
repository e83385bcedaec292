#pragma once

#include <irrlicht.h>

#include "physics/polygon.h"

class GameNode;

using Vec2 = irr::core::vector2d<double>;

/// Degrees to radians for headings and outlines. The game has always used single-precision
/// pi here; keeping it keeps every level's bodies where they were.
constexpr double degreesToRadians(double degrees) { return degrees * 3.1415927410125732 / 180.0; }
/// The double pi of impulses and point velocities.
constexpr double physicsPi = 3.141592653589793;

inline double dot(Vec2 a, Vec2 b) { return a.X * b.X + a.Y * b.Y; }
/// (x, y) turned a quarter: (-y, x).
inline Vec2 perpendicular(Vec2 v) { return Vec2(-v.Y, v.X); }
/// Unit vector; a zero vector stays zero.
Vec2 normalised(Vec2 v);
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
Projection project(const Polygon& polygon, Vec2 axis);
/// Gap between two projections on one axis: positive apart, zero or negative overlapping.
double separation(const Projection& a, const Projection& b);
/// The body's outline turned by its angle and moved to its position.
Polygon worldPolygon(const GameNode& body);
/// Vertex i of a polygon.
inline Vec2 vertexOf(const Polygon& polygon, int i) { return Vec2(polygon.vx[i], polygon.vy[i]); }
/// Edge i: from vertex i to the next, the last one back to vertex 0.
Vec2 edgeOf(const Polygon& polygon, int i);
/// Velocity of the body's material at a world point, in x and y (spin included).
Vec2 pointVelocity(const GameNode& body, Vec2 point);
/// The mass the physics divides by. A definition cut short reads as mass 0 (and a corrupt one
/// can give a negative or endless mass); such a body moves as if it had the default mass 1,
/// so it can neither turn positions into NaN nor throw others to infinity.
double massOf(const GameNode& body);

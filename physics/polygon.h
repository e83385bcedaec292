#pragma once

/// A convex outline of up to nine vertices in body coordinates, with its bounding radius.
struct Polygon {
  static constexpr int maxVertices = 9;

  /// Adds a vertex; 1 (and nothing changed) when the outline already has nine.
  int addVertex(double x, double y);

  double vx[maxVertices] = {};
  double vy[maxVertices] = {};
  int count = 0;
  double radius = 0;  ///< largest distance of a vertex from the body centre
};

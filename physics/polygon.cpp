/*
 * Appends a vertex to the fixed arrays and grows the bounding radius to cover it.
 */
#include "physics/polygon.h"

#include <cmath>

int Polygon::addVertex(double x, double y) {
  if (count >= maxVertices) return 1;
  vx[count] = x;
  vy[count] = y;
  // Vertex (3, 4) gives r = 5, which raises a radius of 2 to 5.
  const double r = std::sqrt(x * x + y * y);
  if (r > radius) radius = r;
  ++count;
  return 0;
}

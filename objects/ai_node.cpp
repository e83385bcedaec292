#include "objects/ai_node.h"

#include <algorithm>
#include <cmath>

#include "objects/controllable_node.h"
#include "physics/collision.h"
#include "shell/game.h"

double AINode::bearingTo(const Vec3d& point) const {
  const double dx = point.X - position.X;
  const double dy = point.Y - position.Y;
  double bearing = std::atan(dx / dy) * 180 / physicsPi;
  if (dy > 0) bearing += 180;
  while (bearing > angle + 180) bearing -= 360;
  while (bearing < angle - 180) bearing += 360;
  return bearing;
}

double AINode::aimError(double bearing) const {
  double error = std::fabs(bearing - angle - 180);
  while (error > 360) error -= 360;
  return error;
}

void AINode::steerToward(double bearing, double dt) {
  // A bearing equal to the heading means the point lies exactly behind: either way is as
  // short, but standing still is not an answer (the target would never be faced).
  if (angle >= bearing)
    turnPositive(dt);
  else
    turnNegative(dt);
}

void AINode::pushAlong(irr::core::vector2d<double> direction, double dt) {
  if (!(health > 0 && position.Z > -1)) return;
  const Vec2 u = normalised(direction);
  const double s = velocity.X * u.X + velocity.Y * u.Y;
  if (s >= driveSpeed) return;
  const double dv = std::min(driveSpeed - s, dt * driveAccel);
  velocity.X += u.X * dv;
  velocity.Y += u.Y * dv;
}

GameNode* AINode::firstHitAhead(double reach) const {
  const Vec2 from(position.X, position.Y);
  return game.firstHit(from, from + normalised(Vec2(velocity.X, velocity.Y)) * reach, this);
}

GameNode* AINode::player() { return game.controlled ? game.controlled->controlledNode() : nullptr; }

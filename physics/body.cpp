// One body's motion: integration, post-step (friction, gravity, falling), impulses and the
// scene-node pose. The lists and the order of the step are in world_step.cpp.
#include <cmath>

#include "objects/game_node.h"
#include "physics/collision.h"
#include "physics/float_convert.h"

void GameNode::integrate(double dt) {
  moving = velocity.X != 0 || velocity.Y != 0 || velocity.Z != 0;
  if (maxSpeed >= 0 && moving) {
    const double speedSquared = velocity.X * velocity.X + velocity.Y * velocity.Y + velocity.Z * velocity.Z;
    if (speedSquared > maxSpeed * maxSpeed) {
      const double speed = std::sqrt(speedSquared);
      velocity = Vec3d(velocity.X / speed, velocity.Y / speed, velocity.Z / speed) * maxSpeed;
    }
  }
  if (maxSpin >= 0) {
    if (spin > maxSpin) spin = maxSpin;
    if (spin < -maxSpin) spin = -maxSpin;
  }
  stepTime = Vec3d(dt, dt, dt);
  touched = false;
  if (!fixed) {
    position.X += velocity.X * stepTime.X;
    position.Y += velocity.Y * stepTime.Y;
    position.Z += velocity.Z * stepTime.Z;
  }
  if (!noSpin && dt > 0) angle += spin * dt / 3.0;
  syncSceneNode();
  stepUpdate(dt);
}

void GameNode::syncSceneNode() {
  if (sceneNode) sceneNode->setPosition(toFloatVector(position));
  // A NaN angle (a degenerate contact) is dropped here rather than spread to the scene.
  if (std::isnan(angle)) {
    angle = 0;
    return;
  }
  if (sceneNode) sceneNode->setRotation(irr::core::vector3df(0, 0, toFloat(-angle)));
}

void GameNode::postStep(double dt, double friction, double gravity) {
  if (position.Z > -0.001) applyFriction(friction, dt);
  if (!fixed) {
    velocity.Y -= gravity * dt;
    if (falls && velocity.Z < 0.01) velocity.Z += 0.0001 * dt;
    if (position.Z > 0) {
      position.Z = 0;
      velocity.Z = -0.5 * bounce * velocity.Z;
    }
  }
  afterStep(dt);
}

void GameNode::applyFriction(double friction, double dt) {
  const double m = massOf(*this);
  if (!fixed) {
    // Friction can stop a body but never send it backwards: a drag too strong for the body's
    // mass stops it dead instead of raising a negative base to a fractional power (NaN).
    double base = 1.0 - drag * friction / m;
    if (base < 0) base = 0;
    // pow(1, dt) and pow(base, 0) are exactly 1: skip the call on frictionless ground and in
    // paused or zero-length sub-steps.
    if (base != 1 && dt != 0) velocity *= std::pow(base, dt);
  }
  if (!noSpin) {
    const double slowDown = spinDrag * dt * friction / m;
    if (spin > 0) {
      spin -= slowDown;
      if (spin < 0) spin = 0;
    } else if (spin < 0) {
      spin += slowDown;
      if (spin > 0) spin = 0;
    }
  }
}

void GameNode::applyImpulse(double dvx, double dvy, irr::core::vector2d<double> arm, bool resetSpin) {
  if (std::isnan(dvx) || std::isnan(dvy)) return;
  if (!fixed) {
    velocity.X += dvx;
    velocity.Y += dvy;
  }
  if (noSpin) return;
  if (resetSpin) {
    spin = 0;
    return;
  }
  const double armLength = std::sqrt(arm.X * arm.X + arm.Y * arm.Y);
  const double cross = dot(Vec2(dvx, dvy), normalised(perpendicular(arm))) * armLength;
  spin += -cross * 180.0 / physicsPi;
}

void GameNode::updateTurn() const {
  const double theta = degreesToRadians(angle);
  turnAngle = angle;
  turnCos = std::cos(theta);
  turnSin = std::sin(theta);
}

#include "objects/moving_props.h"

#include <cmath>

#include "physics/collision.h"
#include "shell/game.h"

PlaneNode::PlaneNode(const NodeArguments& args) {
  BodyDefinition definition = args.body(NoSpin);
  const Vec2 h = headingOf(args.angle);
  definition.velocity = Vec3d(h.X, h.Y, 0) * 0.06;
  applyDefinition(definition);
  createSceneNode(args, true);
  passive = 1;
}

int PlaneNode::stepUpdate(double dt) {
  velocity.Z -= 0.000104 * dt;
  return 0;
}

FloaterNode::FloaterNode(const NodeArguments& args) {
  applyDefinition(args.body(Solid));
  createSceneNode(args, true);
  home = position;
}

int FloaterNode::afterStep(double dt) {
  turnUpright(angle, dt, 500);
  if (home.Y > position.Y) velocity.Y -= (position.Y - home.Y) * floatStiffness;
  return 0;
}

CharacterNode::CharacterNode(const NodeArguments& args) {
  applyDefinition(args.body(Solid));
  createSceneNode(args, true);
}

int CharacterNode::stepUpdate(double dt) {
  turnUpright(angle, dt, 100);
  return 0;
}

void turnUpright(double& angle, double dt, double slowness) {
  // Nothing sensible to turn back from a NaN or endless angle (the world step resets a NaN
  // one at the next integration); the fmod keeps the loops short for huge ones.
  if (!std::isfinite(angle)) return;
  angle = std::fmod(angle, 360.0);
  while (angle > 180) angle -= 360;
  while (angle < -180) angle += 360;
  double step = angle * dt / slowness;
  if (std::fabs(angle) < std::fabs(step)) step = angle;
  angle -= step;
}

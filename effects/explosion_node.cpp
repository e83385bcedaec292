/*
 * Builds an unmoving, undrawn radial push with no speed cap that dies on its first step, after
 * acting once.
 */
#include "effects/explosion_node.h"

ExplosionNode::ExplosionNode(const Vec3d& at, double radius, double strength, double lift) {
  position = at;
  fieldRadius = radius;
  fieldStrength = strength;
  fieldLift = lift;
  fieldRadial = true;
  maxSpeed = -1;  // it never moves; no cap to apply
  maxSpin = -1;
  sceneNode = nullptr;
}

int ExplosionNode::stepUpdate(double) {
  dead = true;
  return 0;
}

#include "effects/explosion_node.h"

ExplosionNode::ExplosionNode(const Vec3d& at, double radius, double strength, double lift) {
  position = at;
  fieldRadius = radius;
  fieldStrength = strength;
  fieldLift = lift;
  fieldRadial = true;
  sceneNode = nullptr;
}

int ExplosionNode::stepUpdate(double) {
  dead = true;
  return 0;
}

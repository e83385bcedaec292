/*
 * Sets every body field of a shot in one call.
 */
#include "objects/bullet_node.h"

void BulletNode::init(const Vec3d& at, const Vec3d& velocity_, double damage_, GameNode* owner_) {
  position = at;
  // The first sweep then runs from the spawn point.
  previousPosition = at;
  velocity = velocity_;
  damage = damage_;
  owner = owner_;
  angle = 0;
  spin = 0;
  mass = 0.1;
  drag = 0;
  spinDrag = 0;
  bounce = 0;
  grip = 0;
  solid = true;
  fixed = false;
  noSpin = false;
  falls = false;
  maxSpeed = -1;
  maxSpin = -1;
  health = 1;
  maxHealth = 1;
  impactDamage = false;
  passive = 0;
  role = 0;
  dead = false;
}

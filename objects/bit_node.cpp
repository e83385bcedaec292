/*
 * A single-vertex fragment body with a fixed material, speed cap 0.03 and no spin cap. Each step
 * it counts down its life and then marks itself dead.
 */
#include "objects/bit_node.h"

#include <cmath>

#include "effects/effect_spawning.h"
#include "shell/game.h"

BitNode::BitNode(const Vec3d& at, double angle_, const Vec3d& velocity_) {
  BodyDefinition definition;
  definition.name = "bit";
  definition.position = at;
  definition.angle = angle_;
  definition.shape.addVertex(0, 0);
  definition.material = BodyMaterial{5, 1.5, 10, 50, 0.7};
  definition.velocity = velocity_;
  definition.maxSpeed = 0.03;
  definition.maxSpin = -1;
  applyDefinition(definition);
  createSceneNode("NdeMsh/bit.b3d", "2dnImg/burnt.jpg", 1000, true);
}

int BitNode::stepUpdate(double dt) {
  if (life > 0) {
    life -= dt;
    // On the ground the fragment skids to a stop quickly; in the air it flies on.
    if (position.Z > -0.01) velocity *= std::pow(0.98, dt);
  } else {
    dead = true;
  }
  return 0;
}

void spawnBit(const Vec3d& at, const Vec3d& velocity) {
  addOrDiscard(game.activeNodes, new BitNode(at, 0, velocity));
}

#include "objects/mine_node.h"

#include "effects/effect_spawning.h"
#include "effects/fx_nodes.h"
#include "objects/bit_node.h"
#include "physics/collision.h"
#include "shell/game.h"
#include "shell/game_random.h"

namespace {

/// The time an armed mine takes to go off by itself; a detonating touch sets it at once.
constexpr double fuseLength = 666;

}  // namespace

MineNode::MineNode(const NodeArguments& args) {
  applyDefinition(args.body(Solid, 0.03));
  createSceneNode(args, true);
  damage = 101;
}

int MineNode::onHit(GameNode* other, irr::core::vector2d<double>) {
  // Passive bodies pass over it, except a striking spike trap (passive 2 with teeth).
  if (other->passive != 0 && !(other->passive == 2 && other->damage > 0)) return 0;
  if (trigger >= 0) {
    trigger -= 100;
    playSound("Snd/Mine Active.wav", 10, 30);
  }
  // Only bodies that are fixed, cannot turn and take no damage leave the fuse running.
  if (!other->fixed || !other->noSpin || other->maxHealth > 0) fuse = fuseLength;
  return 0;
}

int MineNode::stepUpdate(double dt) {
  if (!armed()) {
    glowTimer += dt;
    if (glowTimer >= 300) {
      glowTimer -= 300;
      spawnEffect(new FXRedGlowNode(Vec3d(position.X, position.Y, -0.5)));
    }
    return 0;
  }
  if (fuse < 0) fuse = 0;
  sparkTimer += dt;
  if (sparkTimer > 5) {
    gameSeed(game.clockSeed());
    gameRand();  // drawn and unused
    const double a = gameRand() / 32767.0 * 360;
    const double r = gameRand() / 32767.0 * shape.radius;
    const Vec2 offset = headingOf(a) * r;
    const double up = -gameRand() / 32767.0 * 0.6;
    spawnEffect(new FXSparkNode(position + Vec3d(offset.X, offset.Y, up), gameRand() % 3 + 1, "R"));
    sparkTimer -= 5;
  } else if (sparkTimer < 0) {
    sparkTimer = 0;
  }
  if (trigger < 0) {
    if (sceneNode && sceneNode->getMaterialCount() > 0) {
      irr::video::SMaterial& material = sceneNode->getMaterial(0);
      material.AmbientColor = material.DiffuseColor = material.EmissiveColor = irr::video::SColor(0, 0, 0, 0);
      material.Shininess = 0;
    }
    fuse += dt;
    if (fuse > fuseLength) explode();
  }
  return 0;
}

void MineNode::explode() {
  dead = true;
  spawnExplosionBurst(*this, position, 5);
  for (int i = 0; i < 5; ++i) {
    const double a = gameRand() / 32767.0 * 360;
    const double r = gameRand() / 32767.0 * shape.radius * 1.1;
    const Vec2 offset = headingOf(a) * r;
    const double up = -gameRand() / 32767.0 * 1.2;
    const Vec3d fragment = position + Vec3d(offset.X, offset.Y, up);
    spawnBit(fragment, Vec3d(0, 0, -0.05));
    spawnDebrisEffects(fragment, position);
  }
  game.shakeCamera(10, position.X, position.Y);
}

#include "objects/destructable_wall_node.h"

#include "effects/effect_spawning.h"
#include "effects/fx_nodes.h"
#include "objects/bit_node.h"
#include "objects/controllable_node.h"
#include "physics/collision.h"
#include "shell/game.h"
#include "shell/game_random.h"

namespace {

/// A random point around the wall: a bearing, a distance up to `reach` and a height of up to
/// 3 units. One draw is thrown away first, as every burst of the game does.
Vec3d scatter(double reach) {
  gameRand();
  const double a = gameRandUnit() * 360;
  const double r = gameRandUnit() * reach;
  const Vec2 h = headingOf(a) * r;
  const double z = -gameRandUnit() * 3;
  return Vec3d(h.X, h.Y, z);
}

/// Fragments fly out along their offset; upwards a little faster.
Vec3d fragmentVelocity(const Vec3d& offset, double scale) {
  Vec3d v = offset * scale;
  v.Z *= 2.5;
  return v;
}

}  // namespace

DestructableWallNode::DestructableWallNode(const NodeArguments& args) {
  applyDefinition(args.body(Fixed | NoSpin | Solid));
  createSceneNode(args, game.shadows);
  maxHealth = 80;
  health = 80;
}

int DestructableWallNode::stepUpdate(double dt) {
  if (health > maxHealth) return 0;
  if (collapseTimer < 0) collapseTimer = 0;
  if (health >= 0) {
    if (health < maxHealth) {
      health += 0.02 * dt;
      if (health > maxHealth) health = maxHealth;
    }
    return 0;
  }
  burstTimer += dt;
  collapseTimer += dt;
  if (collapseTimer > 10 && !dead) finalBurst();
  if (burstTimer > 2) {
    smallBurst();
  } else if (burstTimer < 0) {
    burstTimer = 0;
  }
  return 0;
}

void DestructableWallNode::finalBurst() {
  dead = true;
  spawnExplosionBurst(*this, position, 5);
  game.createNode("smallWallDestroyed", position, angle, nullptr);
  for (int i = 0; i < 10; ++i) {
    const Vec3d offset = scatter(shape.radius * 1.1);
    const Vec3d at = position + offset;
    spawnBit(at, fragmentVelocity(offset, 0.01));
    spawnDebrisEffects(at, position);
  }
  game.shakeCamera(20, position.X, position.Y);
  if (game.controlled && game.controlled->controlledNode() == this) game.controlled = nullptr;
}

void DestructableWallNode::smallBurst() {
  const Vec3d offset = scatter(shape.radius);
  const Vec3d at = position + offset;
  spawnBit(at, fragmentVelocity(offset, 0.02));
  spawnEffect(new FXExplosionNode(at, 2));
  playSound("Snd/Boom 2.wav", 10, 30);
  burstTimer -= 2;
  game.shakeCamera(3, position.X, position.Y);
}

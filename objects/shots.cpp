#include "objects/shots.h"

#include <cmath>

#include "effects/effect_spawning.h"
#include "effects/explosion_node.h"
#include "effects/fx_nodes.h"
#include "objects/bit_node.h"
#include "physics/collision.h"
#include "shell/game.h"
#include "shell/game_random.h"

BlastNode::BlastNode(const Vec3d& at, double direction, double speed, double radius, double strength,
                     double lift) {
  position = at;
  angle = direction;
  const Vec2 h = headingOf(direction);
  velocity = Vec3d(h.X, h.Y, 0) * speed;
  mass = 1.0;
  // Launched with its speed: no cap may stop it. It never turns.
  maxSpeed = -1;
  maxSpin = 0;
  fieldStrength = strength;
  fieldRadius = radius;
  fieldLift = lift;
  fieldRadial = false;
}

int BlastNode::stepUpdate(double dt) {
  if (fieldStrength <= 0.001) {
    dead = true;
  } else {
    fieldStrength -= dt * 0.000002;
    fieldRadius += dt * 0.005;
    if (fieldLift < -0.001) {
      fieldLift += dt * 0.00001;
      // Spent lift turns into a slight downward press for the rest of the blast's life. Landing
      // exactly on -0.001 counts as spent too, or the blast would go on lifting for ever.
      if (fieldLift >= -0.001) fieldLift = 0.001;
    }
  }
  if (dustTimer <= 0)
    dustTimer = 0;
  else
    dustTimer -= dt;
  puffClock += 2 * gameRandUnit() * dt;
  if (puffClock > 100) {
    puffClock -= 100;
    const double a = gameRandUnit() * 360;
    const double r = gameRandUnit() * fieldRadius;
    const Vec2 h = headingOf(a) * r;
    spawnEffect(new FXDustNode(position + Vec3d(h.X, h.Y, 0), velocity * 0.1));
  }
  return 0;
}

int BlastNode::applyField(GameNode* body, double distance, double dt) {
  if (body->solid) {
    if (distance == 0)
      fieldStrength = 0.001;
    else
      fieldStrength -= body->mass * 0.00001 / distance * dt;
    if (fieldStrength < 0.001) fieldStrength = 0.001;
  }
  if (dustTimer <= 0)
    spawnEffect(new FXDustNode(Vec3d(position.X, position.Y, position.Z - 1), Vec3d(0, 0, 0)));
  dustTimer = 10;
  // A wall that fills the blast stops it dead.
  if (body->fixed && body->noSpin && distance == 0) {
    dead = true;
    spawnEffect(new FXDustNode(position, Vec3d(0, 0, 0)));
  }
  return 0;
}

ProjectileNode::ProjectileNode(const NodeArguments& args) {
  applyDefinition(args.body(Solid, 0.015));
  createSceneNode(args, true);
  const Vec2 h = headingOf(angle);
  velocity = Vec3d(h.X, h.Y, 0) * 0.015;
  trailTimer = 0;
  damage = 99.0;
}

int ProjectileNode::stepUpdate(double dt) {
  // A shell that missed would otherwise fly on for ever, out of sight, still trailing sparks
  // and taking a body's and effects' places in the lists: it simply goes, without a bang.
  if (position.X * position.X + position.Y * position.Y > reach * reach) {
    dead = true;
    return 0;
  }
  // The shell points where it flies. Stopped dead it has no course to read, so it keeps the
  // one it had rather than turning NaN.
  if (velocity.X != 0 || velocity.Y != 0) {
    angle = std::atan(velocity.X / velocity.Y) * 180 / physicsPi;
    if (velocity.Y < 0) angle += 180;
  }
  if (velocity.getLength() < 0.013) {
    const Vec2 h = headingOf(angle) * (dt * 0.00001);
    velocity.X += h.X;
    velocity.Y += h.Y;
  }
  trailTimer += dt;
  if (trailTimer > 15) {
    spawnEffect(new FXTrailNode(Vec3d(position.X, position.Y, position.Z - 1)));
    trailTimer -= 15;
  }
  return 0;
}

int ProjectileNode::onHit(GameNode* other, irr::core::vector2d<double>) {
  // Passive bodies do not stop a shell; and a shell that has exploded does not explode again
  // when it touched two things in the same step.
  if (other->passive != 0 || dead) return 0;
  explode();
  return 0;
}

void ProjectileNode::explode() {
  dead = true;
  spawnExplosion(new ExplosionNode(position, 3.0, 0.02, -0.015));
  spawnEffect(new FXExplosionNode(Vec3d(position.X, position.Y, -1), 6));
  spawnEffect(new FXDustNode(position, Vec3d(0, 0, -0.03)));
  spawnEffect(new FXBlastFlareNode(Vec3d(position.X, position.Y, position.Z - 1)));
  playSound("Snd/Boom 1.wav", 10, 30);
  game.shakeCamera(10.0, position.X, position.Y);
  // The fragments fly back over the third of the circle behind the shell.
  for (int i = 0; i < 3; ++i) {
    double b = angle + 120 + gameRandUnit() * 120;
    if (b > 360) b -= 360;
    const double r = gameRandUnit() * shape.radius * 0.3;
    const Vec2 h = headingOf(b) * r;
    const Vec3d at(position.X + h.X, position.Y + h.Y, position.Z - 1);
    spawnBit(at, Vec3d(0, 0, -0.07));
    spawnDebrisEffects(at, position);
  }
}

ChainBulletNode::ChainBulletNode(const Vec3d& at, const Vec3d& velocity_, GameNode* owner_) {
  init(at, velocity_, 6.0, owner_);
}

int ChainBulletNode::afterStep(double) {
  // Fired 1 unit above the ground and sinking, the shot lands once it is down to it; one that
  // already hit something this step is spent.
  if (position.Z < 0 || dead) return 0;
  dead = true;
  spawnEffect(new FXBlastFlareNode(position, 2));
  spawnEffect(new FXPuffNode(position, Vec3d(0, 0, -0.005), 1.5));
  spawnEffect(new FXPuffNode(position, Vec3d(0, 0, -0.01), 1.0));
  spawnEffect(new FXPuffNode(position, Vec3d(0, 0, -0.015), 0.5));
  spawnEffect(new FXPuffNode(position));
  spawnEffect(new FXDustNode(position, Vec3d(0, 0, -0.03)));
  ricochet(static_cast<int>(gameRandUnit() * 20));
  return 0;
}

int ChainBulletNode::onHit(GameNode* other, irr::core::vector2d<double>) {
  if (other->passive != 0 || dead) return 0;
  dead = true;
  spawnEffect(new FXBlastFlareNode(position, 3));
  Vec3d u = velocity * -0.2;
  spawnEffect(new FXPuffNode(position, u, 0.5));
  u *= 0.6;
  spawnEffect(new FXPuffNode(position, u, 1.0));
  u *= 0.5;
  spawnEffect(new FXPuffNode(position, u, 1.5));
  spawnEffect(new FXPuffNode(position));
  ricochet(static_cast<int>(gameRandUnit() * 15));
  return 0;
}

void ChainBulletNode::playRicochet(const std::string& file) { playSound(file, 10, 30); }

void ChainBulletNode::ricochet(int k) {
  static const char* const files[] = {"Snd/Ricochet 1.wav", "Snd/Ricochet 2.wav", "Snd/Ricochet 3.wav"};
  if (k >= 1 && k <= 3) playRicochet(files[k - 1]);
}

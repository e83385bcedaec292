/*
 * Gives vehicles their driving, damage and weapons on top of the physics body. Each drive or turn
 * call adds a capped step to velocity or spin, and only when canDrive allows. A subclass's
 * stepUpdate calls emitDust, then either tickReload or updateDamage. The fire calls return 1 while
 * mayFire says no. Otherwise they spawn their shots, set reloadTimer, push the vehicle back and
 * add flares, dust and sound.
 */
#include "objects/vehicle_node.h"

#include <algorithm>

#include "effects/effect_spawning.h"
#include "effects/fx_nodes.h"
#include "objects/bit_node.h"
#include "objects/controllable_node.h"
#include "objects/shots.h"
#include "physics/collision.h"
#include "shell/game.h"
#include "shell/game_random.h"

using Vec2 = irr::core::vector2d<double>;

Vec2 VehicleNode::heading() const { return headingOf(angle); }

// The heading turned a quarter turn: a heading of (1, 0) gives (0, 1).
Vec2 VehicleNode::leftSide() const {
  const Vec2 h = heading();
  return Vec2(-h.Y, h.X);
}

// False when nothing is controlled; otherwise true only if the controlled object hands back this
// very node.
bool VehicleNode::isPlayers() const { return game.controlled && game.controlled->controlledNode() == this; }

void VehicleNode::pushAxis(Vec2 axis, double sign, double dt) {
  // s is the speed already along the axis in the pushed direction. The push adds at most dt *
  // driveAccel and stops at driveSpeed. With driveSpeed 0.012, driveAccel 0.00005, dt 30 and s
  // 0.011, it adds min(0.001, 0.0015), landing on 0.012.
  const double s = sign * (velocity.X * axis.X + velocity.Y * axis.Y);
  if (s >= driveSpeed) return;
  const double dv = sign * std::min(driveSpeed - s, dt * driveAccel);
  velocity.X += axis.X * dv;
  velocity.Y += axis.Y * dv;
}

int VehicleNode::thrustForward(double dt) {
  if (canDrive()) pushAxis(heading(), 1, dt);
  return 0;
}

int VehicleNode::thrustBack(double dt) {
  if (canDrive()) pushAxis(heading(), -1, dt);
  return 0;
}

int VehicleNode::strafePositive(double dt) {
  if (canDrive()) pushAxis(leftSide(), 1, dt);
  return 0;
}

int VehicleNode::strafeNegative(double dt) {
  if (canDrive()) pushAxis(leftSide(), -1, dt);
  return 0;
}

int VehicleNode::turnPositive(double dt) {
  // Spin moves towards turnRate by at most turnAccel * dt, never past it: spin 0.39, turnAccel
  // 0.015 and dt 1 add only 0.01.
  if (canDrive() && spin < turnRate) spin += std::min(turnRate - spin, dt * turnAccel);
  return 0;
}

int VehicleNode::turnNegative(double dt) {
  if (canDrive() && spin > -turnRate) spin += std::max(-turnRate - spin, -turnAccel * dt);
  return 0;
}

int VehicleNode::tickReload(double dt) {
  if (reloadTimer > 0) {
    reloadTimer -= dt;
    if (reloadTimer < 0) reloadTimer = 0;
  }
  return 0;
}

int VehicleNode::emitDust(double dt) {
  if (dustTimer > 0) {
    dustTimer -= dt;
    return 0;
  }
  // High in the air there is no ground to raise dust from.
  if (position.Z <= -5) return 0;
  // The timer stays run out while the vehicle is high up, so a puff comes as soon as it sinks
  // below 5 units; then the next is 80 time units off.
  dustTimer = 80;
  const Vec2 drift = headingOf(gameRandUnit() * 360) * 0.003;
  spawnEffect(new FXDustNode(Vec3d(position.X, position.Y, 0), Vec3d(drift.X, drift.Y, 0)));
  return 0;
}

int VehicleNode::updateDamage(double dt) {
  if (!isDamaged()) return 0;
  if (wreckTimer < 0) wreckTimer = 0;
  sparkTimer += dt;
  // The overshoot is kept, so the pace is one spark per 5 time units whatever the step: 4 plus a
  // step of 3 sparks and leaves 2.
  if (sparkTimer > 5) {
    spark();
    sparkTimer -= 5;
  } else if (sparkTimer < 0) {
    sparkTimer = 0;
  }
  // At or above 0 health the vehicle only sparks and repairs. Below 0 it glows red, pops every 200
  // time units and explodes after 1000.
  if (health >= 0) {
    health = std::min(health + 0.02 * dt, maxHealth);
    return 0;
  }
  if (sceneNode && sceneNode->getMaterialCount() > 0) {
    irr::video::SMaterial& material = sceneNode->getMaterial(0);
    material.EmissiveColor = irr::video::SColor(0, 255, 0, 0);
    material.DiffuseColor = irr::video::SColor(0, 255, 150, 150);
    material.AmbientColor = irr::video::SColor(0, 255, 150, 150);
  }
  burnTimer += dt;
  wreckTimer += dt;
  // The dead check keeps a wreck from exploding twice.
  if (wreckTimer > 1000 && !dead) explode();
  if (burnTimer > 200) {
    burnPop();
    burnTimer -= 200;
  } else if (burnTimer < 0) {
    burnTimer = 0;
  }
  return 0;
}

void VehicleNode::spark() {
  gameRand();
  const double a = gameRandUnit() * 360;
  const double r = gameRandUnit() * shape.radius;
  const double e = -gameRandUnit() * 1.2;
  const Vec2 h = headingOf(a) * r;
  // Red when badly hurt, orange in between, yellow when only scratched.
  const char* colour = health < maxHealth / 3 ? "R" : health < 2 * maxHealth / 3 ? "O" : "Y";
  const int number = gameRand() % 3 + 1;
  spawnEffect(new FXSparkNode(position + Vec3d(h.X, h.Y, e), number, colour));
}

// Picks a random point up to reach out and up to 1.2 units above the body. A bit flies from there
// with velocity proportional to that offset, so the farthest fragments fly fastest. The point is
// returned for the caller's effects.
Vec3d VehicleNode::throwFragment(double reach, double speed, double upSpeed) {
  gameRand();
  const double a = gameRandUnit() * 360;
  const double r = gameRandUnit() * reach;
  const double e = -gameRandUnit() * 1.2;
  const Vec2 h = headingOf(a) * r;
  const Vec3d at = position + Vec3d(h.X, h.Y, e);
  spawnBit(at, Vec3d(h.X * speed, h.Y * speed, e * upSpeed));
  return at;
}

void VehicleNode::explode() {
  dead = true;
  spawnExplosionBurst(*this, position, 5.0);
  // Seeded once from the clock for the whole burst: seeded again for each fragment, all ten
  // would draw the same numbers within the same millisecond and fly as one.
  gameSeed(game.clockSeed());
  for (int i = 0; i < 10; ++i) spawnDebrisEffects(throwFragment(shape.radius * 1.1, 0.01, 0.025), position);
  game.shakeCamera(20.0, position.X, position.Y);
  if (isPlayers()) game.controlled = nullptr;
}

void VehicleNode::burnPop() {
  gameSeed(game.clockSeed());
  spawnEffect(new FXExplosionNode(throwFragment(shape.radius, 0.02, 0.05), 2));
  playSound("Snd/Boom 2.wav", 10, 30);
  game.shakeCamera(3.0, position.X, position.Y);
}

int VehicleNode::onHit(GameNode* other, Vec2 impulse) {
  if (other->passive == 0 && impulse.getLengthSQ() > 0.0000005) playSound("Snd/Bounce.wav", 10, 30);
  if (other->damage > 0 && isPlayers()) {
    // As a blow of that damage 10 units from the camera would.
    const double amount = other->damage * 0.5 / 10;
    // Only ever raises the shake: a 99-damage shell gives 4.95 and a 6-damage chain shot 0.3.
    if (amount > game.cameraRig.shake) game.cameraRig.shake = amount;
  }
  return 0;
}

int VehicleNode::fireBlast(bool withSound, double strength) {
  if (!mayFire()) return 1;
  const Vec2 h = heading();
  Vec3d muzzle(position.X + h.X, position.Y + h.Y, position.Z);
  // Each row holds heading, speed, radius and strength: a full centre lobe and two slower,
  // narrower lobes 6 degrees to each side at 0.6 strength.
  const double lobes[3][4] = {{angle, 0.06, 0.2, strength},
                              {angle + 6, 0.05, 0.15, strength * 0.6},
                              {angle - 6, 0.05, 0.15, strength * 0.6}};
  for (const auto& lobe : lobes) {
    BlastNode* blast = new BlastNode(muzzle, lobe[0], lobe[1], lobe[2], lobe[3], -0.003);
    // The shot never pushes its shooter.
    if (addOrDiscard(game.forceNodes, blast) == 0) blast->owner = this;
  }
  // The blast, shell and chain gun reload in 400, 1000 and 70 time units and kick back by 0.004,
  // 0.0015 and 0.0001.
  reloadTimer = 400;
  applyImpulse(h.X * -0.004, h.Y * -0.004, Vec2(0, 0), false);
  muzzle.Z = -1;
  const Vec3d wave(0.01 * h.X, 0.01 * h.Y, 0);
  spawnEffect(new FXBlastFlareNode(muzzle));
  spawnEffect(new FXDustNode(muzzle, wave));
  spawnEffect(new FXBlastWaveNode(muzzle, wave, 0.25, 0.75));
  spawnEffect(new FXBlastWaveNode(muzzle, wave, 0.8, 1.25));
  spawnEffect(new FXBlastWaveNode(muzzle, wave, 2.0, 2.0));
  if (withSound) playSound(game.pigMode ? "Snd/Pig.wav" : "Snd/AirBlast.wav", 10, 30);
  return 0;
}

int VehicleNode::fireShell() {
  if (!mayFire()) return 1;
  const Vec2 h = heading();
  const Vec3d muzzle(position.X + h.X, position.Y + h.Y, position.Z);
  // Only the node this call made is ours to mark: with the definition missing nothing was made.
  GameNode* shell = nullptr;
  if (game.createNode("shell", muzzle, angle, nullptr, &shell) == 0 && shell) shell->owner = this;
  reloadTimer = 1000;
  applyImpulse(h.X * -0.0015, h.Y * -0.0015, Vec2(0, 0), false);
  spawnEffect(new FXDustNode(position + Vec3d(h.X, h.Y, 0), Vec3d(0.005 * h.X, 0.005 * h.Y, 0)));
  spawnEffect(new FXFlareNode(Vec3d(muzzle.X, muzzle.Y, -1)));
  playSound("Snd/Cannon 1.wav", 10, 30);
  return 0;
}

int VehicleNode::fireChainGun(double sideOffset) {
  if (!mayFire()) return 1;
  const Vec2 h = heading();
  const Vec2 p = leftSide();
  const Vec3d muzzle(position.X + h.X + p.X * sideOffset, position.Y + h.Y + p.Y * sideOffset, -1);
  // A whole number of degrees, -5 to 5.
  const int spread = (gameRand() * 10) / 32767 - 5;
  const Vec2 course = headingOf(angle + spread) * 0.08;
  // Sinks slightly, so the shot comes down to the ground 11 to 40 units away.
  const double sink = gameRand() * 0.005 / 32767 + 0.002;
  addOrDiscard(game.sweptNodes, new ChainBulletNode(muzzle, Vec3d(course.X, course.Y, sink), this));
  reloadTimer = 70;
  applyImpulse(h.X * -0.0001, h.Y * -0.0001, Vec2(0, 0), false);
  spawnEffect(new FXFlareNode(muzzle));
  playSound("Snd/Cannon 1.wav", 10, 30);
  return 0;
}

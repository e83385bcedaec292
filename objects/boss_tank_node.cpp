#include "objects/boss_tank_node.h"

#include "effects/effect_spawning.h"
#include "effects/explosion_node.h"
#include "effects/fx_nodes.h"
#include "physics/collision.h"
#include "shell/game.h"
#include "shell/game_random.h"

EnemyBossTankNode::EnemyBossTankNode(const NodeArguments& args) {
  applyDefinition(args.body(Solid, 0.025));
  createSceneNode(args, game.shadows);
  driveSpeed = 0.002;
  driveAccel = 0.00005;
  turnRate = 0.3;
  turnAccel = 0.015;
  spinDrag = 3.0;
  maxHealth = health = 60;
  role = 1;
  maxSpin = 1.2;
  game.createNode("general", position, angle, this);
}

int EnemyBossTankNode::stepUpdate(double dt) {
  // Behind the shield nothing hurts it: a blow that landed since the last step is forgotten
  // before the wreck countdown below could count it. A spike trap striking under a shielded
  // boss step after step would otherwise burn it down for good with lives left.
  if (shielded) health = maxHealth;
  // The brain runs even while hurt; the weapons themselves refuse then.
  think(dt);
  emitDust(dt);
  if (health < maxHealth)
    updateDamage(dt);
  else
    tickReload(dt);
  if (chainTimer > 0) {
    chainTimer -= 2.5 * dt;
    if (chainTimer < 0) chainTimer = 0;
  }
  // Behind the shield it cannot be hurt: a blow that lands there takes no life either.
  if (lives > 1 && health <= 0 && !shielded) loseLife();
  smoke(dt);
  callReinforcements();
  holdShield(dt);
  return 0;
}

void EnemyBossTankNode::think(double dt) {
  GameNode* target = player();
  if (target && game.lineOfSight(this, target)) {
    const double bearing = bearingTo(target->position);
    const double error = aimError(bearing);
    if (error <= 35 && !shielded) {
      if (error <= 5 && fireShell() == 0) chainTimer = 200;  // the chain gun pauses after a shell
      if (chainTimer == 0) fireChainGunOnItsOwnTimer();
    }
    steerToward(bearing, dt);
  }
  if (!firstHitAhead(7))
    thrustForward(dt);
  else
    pushAlong(-Vec2(velocity.X, velocity.Y), dt);
}

void EnemyBossTankNode::fireChainGunOnItsOwnTimer() {
  // The vehicle's weapons share one reload; lend the chain gun its own for this shot.
  const double shellReload = reloadTimer;
  reloadTimer = chainTimer;
  fireChainGun(gunSide ? 0.9 : -0.9);
  gunSide = !gunSide;
  chainTimer = reloadTimer;
  reloadTimer = shellReload;
}

void EnemyBossTankNode::loseLife() {
  lives -= 1;
  health = maxHealth - 10;
  // A burst without debris or shake: the boss is hurt, not destroyed.
  spawnExplosionBurst(*this, position, 5.0);
}

void EnemyBossTankNode::smoke(double dt) {
  if (smokeTimer > 0) {
    smokeTimer -= (3 - lives) * dt;  // never runs down on the first life
  } else if (position.Z > -5) {
    smokeTimer = 150;
    const double a = gameRand() / 32767.0 * 360;
    const double r = gameRand() / 32767.0;
    const Vec2 offset = headingOf(a) * r;
    spawnEffect(new FXDustNode(Vec3d(position.X + offset.X, position.Y + offset.Y, -0.7), Vec3d(0, 0, -0.1)));
  }
}

void EnemyBossTankNode::callReinforcements() {
  // Fixed places of the boss arena; they fall in from 20 units up.
  if (lives == 2 && spawnStage == 0) {
    spawnStage = 1;
    game.createNode("EnemyHover", Vec3d(2.5, -12.75, -20), 90, nullptr);
    game.createNode("EnemyHover", Vec3d(22.5, -12.75, -20), 270, nullptr);
    shielded = true;
    shieldTimer = 8000;
    reloadTimer = 1000;
    chainTimer = 1000;
  }
  if (lives == 1 && spawnStage == 1) {
    spawnStage = 2;
    game.createNode("EnemyDozer", Vec3d(2.5, -12.75, -20), 90, nullptr);
    game.createNode("EnemyDozer", Vec3d(22.5, -12.75, -20), 270, nullptr);
    game.createNode("EnemyHover", Vec3d(12.5, -2.75, -20), 180, nullptr);
    shieldTimer = 12000;
    shielded = true;
    reloadTimer = 1000;
    chainTimer = 1000;
  }
}

void EnemyBossTankNode::holdShield(double dt) {
  if (!shielded) {
    damage = 0;
    return;
  }
  health = maxHealth;  // nothing hurts it while the shield is up
  damage = 30;
  shieldTimer -= dt;
  sparkTimer += 2 * dt;
  irr::video::SMaterial* material =
      sceneNode && sceneNode->getMaterialCount() > 0 ? &sceneNode->getMaterial(0) : nullptr;
  if (material) material->EmissiveColor = material->DiffuseColor = irr::video::SColor(0, 50, 50, 255);
  if (sparkTimer > 5) {
    // A ring of blue sparks 1.8 units out, 0.25 to 1 unit up.
    gameRand();  // drawn and unused
    const double a = gameRand() / 32767.0 * 360;
    const double up = -gameRand() / 32767.0 * 0.75 - 0.25;
    const Vec2 offset = headingOf(a) * 1.8;
    spawnEffect(new FXBlueSparkNode(position + Vec3d(offset.X, offset.Y, up), gameRand() % 3 + 1));
    sparkTimer -= 5;
  } else if (sparkTimer < 0) {
    sparkTimer = 0;
  }
  if (shieldTimer <= 0) {
    shielded = false;
    if (material) {
      material->EmissiveColor = irr::video::SColor(0, 100, 100, 100);
      material->DiffuseColor = irr::video::SColor(0, 255, 255, 255);
    }
  }
}

int EnemyBossTankNode::onHit(GameNode* other, irr::core::vector2d<double>) {
  if (shielded && other->passive == 0) {
    // A strong one-step push away from the boss.
    spawnExplosion(new ExplosionNode(position, 1.5, 0.2, 0));
    playSound("Snd/Electric Shock.wav", 10, 30);
  }
  return 0;
}

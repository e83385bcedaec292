#include "objects/enemy_nodes.h"

#include "physics/collision.h"
#include "shell/game.h"

namespace {

/// How far ahead along their motion the tanks look for something in the way.
constexpr double lookAhead = 7;

/// Whether a tank is steady enough to fire or thrust toward a bearing: not turning hard and
/// not faster than `speedFactor` times its drive speed squared.
bool steady(const VehicleNode& tank, double speedFactor) {
  const double v2 = tank.velocity.getLengthSQ();
  return -1.5 * tank.turnRate < tank.spin && tank.spin <= 1.5 * tank.turnRate &&
         v2 <= speedFactor * tank.driveSpeed * tank.driveSpeed;
}

}  // namespace

EnemyTurretNode::EnemyTurretNode(const NodeArguments& args, bool machineGun) : machineGun(machineGun) {
  applyDefinition(args.body(Solid | Fixed, noCap, 0.9));
  createSceneNode(args, game.shadows);
  turnRate = 0.3;
  turnAccel = 0.015;
  spinDrag = 3.0;
  maxHealth = health = 50;
  role = 1;
}

int EnemyTurretNode::stepUpdate(double dt) {
  GameNode* target = player();
  if (health < maxHealth) {
    updateDamage(dt);
  } else if (reloadTimer <= 0 && target && spin * spin < turnRate * turnRate) {
    if (game.lineOfSight(this, target)) {
      const double bearing = bearingTo(target->position);
      const double error = aimError(bearing);
      if (machineGun && error <= 4)
        fireChainGun(0);
      else if (error <= 2)
        fireShell();
      steerToward(bearing, dt);
    }
  }
  // The reload runs down even while stunned, though nothing can fire then.
  tickReload(dt);
  return 0;
}

EnemyHoverTankNode::EnemyHoverTankNode(const NodeArguments& args) {
  applyDefinition(args.body(Solid, 0.025));
  createSceneNode(args, game.shadows);
  driveSpeed = 0.006;
  driveAccel = 0.00005;
  turnRate = 0.4;
  turnAccel = 0.015;
  spinDrag = 3.0;
  maxSpin = 1.2;
  maxHealth = health = 100;
  role = 1;
}

int EnemyHoverTankNode::stepUpdate(double dt) {
  emitDust(dt);
  if (health < maxHealth) {
    updateDamage(dt);
    return 0;
  }
  tickReload(dt);
  GameNode* target = player();
  if (reloadTimer <= 0 && target) {
    if (game.lineOfSight(this, target)) {
      lastSeen = target->position;
      targetKnown = true;
      const double bearing = bearingTo(target->position);
      if (aimError(bearing) <= 5 && steady(*this, 2)) fireShell();
      steerToward(bearing, dt);
    } else if (targetKnown) {
      const double bearing = bearingTo(lastSeen);
      if (aimError(bearing) <= 10 && steady(*this, 2)) thrustForward(dt);
      steerToward(bearing, dt);
    }
  }
  // Cruise on, or brake and back away from what is in the way.
  if (!firstHitAhead(lookAhead))
    thrustForward(dt);
  else
    pushAlong(-Vec2(velocity.X, velocity.Y), dt);
  return 0;
}

EnemyDozerTankNode::EnemyDozerTankNode(const NodeArguments& args) : lastSeen(args.position) {
  applyDefinition(args.body(Solid, 0.025));
  createSceneNode(args, game.shadows);
  driveSpeed = 0.009;
  driveAccel = 0.00005;
  turnRate = 0.4;
  turnAccel = 0.015;
  spinDrag = 3.0;
  maxSpin = 1.2;
  maxHealth = health = 100;
  damage = 20000;
  impactDamage = true;
  role = 1;
}

int EnemyDozerTankNode::stepUpdate(double dt) {
  damage = position.Z >= -1 ? 40000 : 0;  // lifted off the ground it harms nothing
  emitDust(dt);
  if (health < maxHealth) {
    updateDamage(dt);
    return 0;
  }
  tickReload(dt);
  GameNode* target = player();
  if (!(reloadTimer <= 0 && target)) return 0;
  if (game.lineOfSight(this, target)) {
    lastSeen = target->position;
    targetKnown = true;
  }
  if (!targetKnown) return 0;
  const double bearing = bearingTo(lastSeen);
  if (aimError(bearing) <= 10 && steady(*this, 4)) thrustForward(dt);
  steerToward(bearing, dt);
  GameNode* ahead = firstHitAhead(lookAhead);
  if (ahead && ahead != target) {
    if (!ahead->solid) return 0;
    // Veer away from the side that is blocked too.
    const Vec2 from(position.X, position.Y);
    const GameNode* right = game.firstHit(from, from + headingOf(angle + 45) * 3, this);
    if (right && right->solid) {
      turnNegative(dt / 2);
    } else {
      const GameNode* left = game.firstHit(from, from + headingOf(angle - 45) * 3, this);
      if (left && left->solid) turnPositive(dt / 2);
    }
  } else {
    thrustForward(dt / 3);
  }
  return 0;
}

BlowerNode::BlowerNode(const NodeArguments& args) {
  applyDefinition(args.body(Solid | Fixed));
  createSceneNode(args, game.shadows);
  turnRate = 0.3;
  turnAccel = 0.015;
  spinDrag = 3.0;
}

int BlowerNode::stepUpdate(double dt) {
  health = maxHealth;  // it is never damaged
  tickReload(dt * 4);
  fireBlast(false, 0.002);
  return 0;
}

// The enemies' brains in small arenas, on the real world step: when a turret fires, how a
// hover tank hunts and backs off, when a dozer charges and hurts, and the blower's rhythm.
#include "objects/enemy_nodes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "objects/shots.h"
#include "physics/collision.h"
#include "tests/objects/arena.h"
#include "tests/support/fake_tank.h"

namespace {

class Enemies : public Arena {
 protected:
  /// A stand-in player tank, solid and hard to kill, at a place; the controlled object.
  FakeTank* player(double x, double y) {
    FakeTank* tank = new FakeTank;
    tank->solid = true;
    tank->bounce = 0.4;  // the player's tank's material
    tank->grip = 0.5;
    tank->mass = 1;
    tank->maxHealth = tank->health = 1e9;
    tank->position = Vec3d(x, y, 0);
    game.activeNodes.add(tank);
    game.controlled = tank;
    return tank;
  }
  /// A square obstacle of the given half size.
  void wall(double x, double y, double half = 0.5) {
    world.write("NdeDat/block.kgn", "Obstacle\nnone.b3d\nnone.jpg\n20\n1\n0.5\n0.5\n1\n0.5\n" +
                                        corner(-half, -half) + corner(half, -half) + corner(half, half) +
                                        corner(-half, half));
    game.createNode("block", Vec3d(x, y, 0), 0, nullptr);
  }
  static std::string corner(double x, double y) { return std::to_string(x) + "," + std::to_string(y) + "\n"; }
  static int shells() { return countOf<ProjectileNode>(game.activeNodes); }
};

TEST_F(Enemies, TurretFiresOnTheHeadingAndAnticlockwiseButTurnsPastAClockwiseTarget) {
  struct Case {
    double offset;  // degrees clockwise of the turret's heading
    double error;
    bool firesAtOnce;
  };
  const Case cases[] = {{0, 0, true}, {1, 359, false}, {-1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.offset << " degrees clockwise");
    game.clearLevel();
    EnemyTurretNode* turret = placeAs<EnemyTurretNode>("EnemyTurret", 0, 0, 0);
    ASSERT_TRUE(turret);
    const Vec2 at = headingOf(c.offset) * 10;
    FakeTank* target = player(at.X, at.Y);
    EXPECT_NEAR(turret->aimError(turret->bearingTo(target->position)), c.error, 1e-4);
    turret->stepUpdate(5);
    EXPECT_EQ(shells(), c.firesAtOnce ? 1 : 0);
    if (c.firesAtOnce) continue;
    ASSERT_TRUE(runUntil([] { return shells() > 0; }, 100));
    EXPECT_GT(turret->angle, c.offset) << "fired only once turned past the target";
  }
}

TEST_F(Enemies, ATargetExactlyBehindIsTurnedTo) {
  EnemyTurretNode* turret = placeAs<EnemyTurretNode>("EnemyTurret", 0, 10, 0);
  player(0, 0);
  EXPECT_EQ(turret->bearingTo(Vec3d(0, 0, 0)), turret->angle);
  ASSERT_TRUE(runUntil([] { return shells() > 0; }, 500));
  EXPECT_NEAR(std::fabs(std::remainder(turret->angle, 360.0)), 180, 3) << "turned round and fired";
}

TEST_F(Enemies, TurretSpinningAtItsTurnRateNeitherAimsNorFires) {
  EnemyTurretNode* turret = placeAs<EnemyTurretNode>("EnemyTurret", 0, 0, 0);
  player(3, 10);
  for (const double spin : {0.3, -0.3, 0.5}) {
    SCOPED_TRACE(spin);
    turret->spin = spin;
    turret->stepUpdate(5);
    EXPECT_EQ(turret->spin, spin) << "no steering";
    EXPECT_EQ(turret->reloadTimer, 0) << "no shot";
  }
  turret->spin = 0.29;
  turret->stepUpdate(5);
  EXPECT_GT(turret->spin, 0.29) << "just under the rate it steers again";
}

TEST_F(Enemies, MachineGunTurretFiresItsChainGunAndNeverShells) {
  EnemyTurretNode* turret = placeAs<EnemyTurretNode>("EnemyMGTurret", 0, 0, 0);
  ASSERT_TRUE(turret);
  EXPECT_TRUE(turret->machineGun);
  FakeTank* target = player(0, 12);
  int bullets = 0;
  for (int frame = 0; frame < 400; ++frame) {
    // The target wanders across the turret's field of fire.
    target->position = Vec3d(12 * std::sin(frame * 0.01), 12 * std::cos(frame * 0.01), 0);
    frames(1);
    bullets = std::max(bullets, game.sweptNodes.count);
    ASSERT_EQ(shells(), 0);
  }
  EXPECT_GT(bullets, 0);
}

TEST_F(Enemies, HoverTankBacksOffFromWhatIsInItsWayWithinSevenUnits) {
  struct Case {
    double obstacleAhead;
    bool blocked;
  };
  const Case cases[] = {{6, true}, {9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "obstacle " << c.obstacleAhead << " ahead");
    game.clearLevel();
    EnemyHoverTankNode* tank = placeAs<EnemyHoverTankNode>("EnemyHoverTank", 0, 0, 0);
    ASSERT_TRUE(tank);
    tank->velocity = Vec3d(0, 0.005, 0);
    wall(0, c.obstacleAhead);
    frames(1, 10);
    if (c.blocked)
      EXPECT_LT(tank->velocity.Y, 0.005) << "brakes";
    else
      EXPECT_GT(tank->velocity.Y, 0.005) << "keeps cruising";
    double closest = 0;
    for (int frame = 0; frame < 200; ++frame) {
      frames(1);
      closest = std::max(closest, tank->position.Y);
    }
    // It comes no nearer than 7 units from the obstacle's face (half a unit before its centre).
    if (c.blocked)
      EXPECT_LT(closest, 0.5) << "it never drives on toward the obstacle";
    else
      EXPECT_NEAR(closest, c.obstacleAhead - 0.5 - 7, 0.5);
  }
}

TEST_F(Enemies, HoverTankHuntsTheLastPlaceItSawThePlayer) {
  EnemyHoverTankNode* tank = placeAs<EnemyHoverTankNode>("EnemyHoverTank", 0, 0, 0);
  FakeTank* target = player(15, 0);
  frames(1);
  ASSERT_TRUE(tank->targetKnown);
  EXPECT_EQ(tank->lastSeen, Vec3d(15, 0, 0));
  // The player slips behind a wall far away; the tank keeps heading where it saw him.
  target->position = Vec3d(-40, 40, 0);
  wall(-37, 37, 2);
  frames(1);
  EXPECT_EQ(tank->lastSeen, Vec3d(15, 0, 0));
  double closest = 1e9;
  for (int frame = 0; frame < 400; ++frame) {
    frames(1);
    closest = std::min(closest, (tank->position - tank->lastSeen).getLength());
  }
  EXPECT_EQ(tank->lastSeen, Vec3d(15, 0, 0));
  EXPECT_LT(closest, 3) << "it got there";
}

TEST_F(Enemies, DozerWaitsUntilItHasSeenThePlayerThenKeepsCharging) {
  EnemyDozerTankNode* dozer = placeAs<EnemyDozerTankNode>("EnemyDozer", 0, 0, 0);
  ASSERT_TRUE(dozer);
  EXPECT_EQ(dozer->lastSeen, Vec3d(0, 0, 0));
  FakeTank* target = player(-30, 0);
  wall(-10, 0, 3);
  frames(100);
  EXPECT_FALSE(dozer->targetKnown);
  EXPECT_LT(dozer->position.getLength(), 0.01) << "waits";
  // Seen once at the other side, then hidden again: it charges where it saw him.
  target->position = Vec3d(15, 0, 0);
  frames(1);
  EXPECT_TRUE(dozer->targetKnown);
  target->position = Vec3d(-30, 0, 0);
  frames(150);
  EXPECT_EQ(dozer->lastSeen, Vec3d(15, 0, 0));
  EXPECT_GT(dozer->position.X, 3) << "charging the last place it saw him";
}

TEST_F(Enemies, DozerHarmsWhatItRamsOnlyOnTheGround) {
  struct Case {
    double z;
    double damage;
  };
  const Case cases[] = {{0, 40000}, {-1, 40000}, {-1.01, 0}, {-3, 0}};
  EnemyDozerTankNode* dozer = placeAs<EnemyDozerTankNode>("EnemyDozer", 0, 0, 0);
  EXPECT_TRUE(dozer->impactDamage);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    dozer->position.Z = c.z;
    dozer->stepUpdate(5);
    EXPECT_EQ(dozer->damage, c.damage);
  }
  // Rammed at speed, a crate-sized target takes the blow.
  game.clearLevel();
  dozer = placeAs<EnemyDozerTankNode>("EnemyDozer", 0, 0, 0);
  FakeTank* target = player(0, 8);
  ASSERT_TRUE(runUntil([&] { return target->health < 1e9; }, 300));
  EXPECT_LT(target->health, 1e9 - 10);
}

TEST_F(Enemies, BlowerBlowsSilentlyEvery100Units) {
  BlowerNode* blower = placeAs<BlowerNode>("Blower", 0, 0, 90);
  ASSERT_TRUE(blower);
  EXPECT_EQ(blower->role, 0u) << "not counted as an enemy";
  int shots = 0;
  double previous = 0;
  // 10 ms frames: one sub-step of 5 units and one of 0; 1000 units in all.
  for (int frame = 0; frame < 200; ++frame) {
    frames(1, 10);
    if (blower->reloadTimer > previous) ++shots;
    previous = blower->reloadTimer;
  }
  EXPECT_EQ(shots, 10);
  EXPECT_EQ(played("Snd/AirBlast.wav"), 0);
  blower->health = -50;
  frames(1, 10);
  EXPECT_EQ(blower->health, blower->maxHealth) << "never damaged";
}

}  // namespace

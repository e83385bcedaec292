// Mines: what arms them, what sets them off at once and what leaves the fuse running, and the
// blast itself.
#include "objects/mine_node.h"

#include <gtest/gtest.h>

#include "effects/explosion_node.h"
#include "effects/fx_nodes.h"
#include "objects/bit_node.h"
#include "tests/objects/arena.h"
#include "tests/support/fake_tank.h"

namespace {

class Mines : public Arena {
 protected:
  /// One sub-step of dt 2.5 a frame, so sub-steps can be counted.
  static void subSteps(int count) { frames(count, 5); }
};

TEST_F(Mines, WhatArmsAMineAndWhatSetsItOffAtOnce) {
  struct Toucher {
    const char* what;
    unsigned passive;
    double damage;
    bool fixed, noSpin;
    double maxHealth;
    bool arms;
    double fuse;
  };
  // A passive 1 body never arms the mine. A passive 2 body arms it only with damage. A fixed,
  // non-spinning body with maxHealth -1 arms it with the fuse at 0, so the fuse has to run. Every
  // other body arms it with the fuse set straight to 666, which sets it off at once.
  const Toucher cases[] = {
      {"plane", 1, 0, false, true, -1, false, 0},
      {"striking spike trap", 2, 100, true, true, -1, true, 0},
      {"passive 2 without teeth", 2, 0, true, true, -1, false, 0},
      {"wall", 0, 0, true, true, -1, true, 0},
      {"door", 0, 0, true, false, -1, true, 666},
      {"crate", 0, 0, false, false, -1, true, 666},
      {"destructible wall", 0, 0, true, true, 80, true, 666},
      {"tank", 0, 0, false, false, 100, true, 666},
  };
  for (const Toucher& c : cases) {
    SCOPED_TRACE(c.what);
    silence();
    MineNode* mine = placeAs<MineNode>("Mine", 0, 0);
    ASSERT_TRUE(mine);
    FakeTank other;
    other.passive = c.passive;
    other.damage = c.damage;
    other.fixed = c.fixed;
    other.noSpin = c.noSpin;
    other.maxHealth = c.maxHealth;
    mine->onHit(&other, {0, 0});
    EXPECT_EQ(mine->armed(), c.arms);
    EXPECT_EQ(played("Snd/Mine Active.wav"), c.arms ? 1 : 0);
    EXPECT_EQ(mine->fuse, c.fuse);
    // The case's mine is marked dead before the next case places a fresh one.
    mine->dead = true;
  }
}

TEST_F(Mines, ATankDrivingOntoAMineSetsItOffInTheNextSubStepAndTakes101) {
  MineNode* mine = placeAs<MineNode>("Mine", 0, 0);
  FakeTank* tank = new FakeTank;
  tank->solid = true;
  tank->maxHealth = tank->health = 1000;
  tank->position = Vec3d(-1.5, 0, 0);
  tank->velocity = Vec3d(0.02, 0, 0);
  game.activeNodes.add(tank);
  ASSERT_TRUE(runUntil([&] { return mine->armed(); }, 100, 5));
  EXPECT_EQ(played("Snd/Mine Active.wav"), 1);
  // The tank takes its 101 at the touch, but the mine itself only goes in the following sub-step.
  EXPECT_EQ(tank->health, 1000 - 101);
  EXPECT_TRUE(alive(mine));
  subSteps(1);
  EXPECT_FALSE(alive(mine));
  EXPECT_EQ(played("Snd/Boom 1.wav"), 1);
}

TEST_F(Mines, AWallAloneLeavesTheFuseRunning666Units) {
  world.define("block", "Obstacle");
  game.createNode("block", Vec3d(1, 0, 0), 0, nullptr);
  MineNode* mine = placeAs<MineNode>("Mine", 0, 0);
  mine->velocity = Vec3d(0.02, 0, 0);
  ASSERT_TRUE(runUntil([&] { return mine->armed(); }, 100, 5));
  EXPECT_EQ(mine->fuse, 0);
  // 266 sub-steps of 2.5 reach 665, the next one 667.5.
  subSteps(266);
  EXPECT_TRUE(alive(mine));
  EXPECT_EQ(played("Snd/Boom 1.wav"), 0);
  subSteps(1);
  EXPECT_FALSE(alive(mine));
  EXPECT_EQ(played("Snd/Boom 1.wav"), 1);
}

// The mine lies between the crate at -1 and the wall at 1.5, so the crate's push brings it against
// the wall.
TEST_F(Mines, ACratePushingAMineIntoAWallSetsItOffAtOnce) {
  world.define("block", "Obstacle");
  game.createNode("block", Vec3d(1.5, 0, 0), 0, nullptr);
  MineNode* mine = placeAs<MineNode>("Mine", 0.4, 0);
  GameNode* crate = place("Crate", -1, 0);
  ASSERT_TRUE(crate);
  crate->velocity = Vec3d(0.015, 0, 0);
  // The crate's touch sets the fuse to 666 on its own, so the wall's running fuse never matters.
  ASSERT_TRUE(runUntil([&] { return !alive(mine); }, 100));
  EXPECT_EQ(played("Snd/Mine Active.wav"), 1);
}

TEST_F(Mines, PausedAtItsFuseItWaitsAndASecondTouchDoesNotWarnAgain) {
  MineNode* mine = placeAs<MineNode>("Mine", 0, 0);
  FakeTank wall;
  wall.fixed = wall.noSpin = true;
  wall.maxHealth = -1;
  mine->onHit(&wall, {0, 0});
  // The fuse is held at its limit with time stopped, which shows it must pass 666 to blow, not
  // merely reach it.
  mine->fuse = 666;
  game.timeScale = 0;
  frames(3);
  EXPECT_TRUE(alive(mine)) << "dt 0: the fuse stays at 666, not past it";
  mine->fuse = 10;
  FakeTank crate;
  // A second touch raises the fuse back to 666 but plays no second warning.
  mine->onHit(&crate, {0, 0});
  EXPECT_EQ(played("Snd/Mine Active.wav"), 1) << "one warning only";
  EXPECT_EQ(mine->fuse, 666);
  game.timeScale = 1;
  frames(1);
  EXPECT_FALSE(alive(mine));
}

TEST_F(Mines, GlowsWhileRestingSparksAndBlackensOnceArmed) {
  MineNode* mine = placeAs<MineNode>("Mine", 0, 0);
  // The mine is lowered to Z -2 to show that the glow's height does not follow the mine.
  mine->position.Z = -2;
  // 59 steps of 5 give 295 units and no glow, and the 60th reaches 300.
  for (int i = 0; i < 59; ++i) mine->stepUpdate(5);
  EXPECT_EQ(game.effectNodes.count, 0);
  mine->stepUpdate(5);
  ASSERT_EQ(countOf<FXRedGlowNode>(game.effectNodes), 1) << "every 300 units";
  EXPECT_EQ(game.effectNodes.nodes[0]->position.Z, -0.5) << "always half a unit up";

  FakeTank wall;
  wall.fixed = wall.noSpin = true;
  wall.maxHealth = -1;
  mine->onHit(&wall, {0, 0});
  // A wall touch arms the mine with the fuse still running, so it stays alive while the spark
  // timer gathers.
  mine->stepUpdate(5);
  EXPECT_EQ(countOf<FXSparkNode>(game.effectNodes), 0);
  mine->stepUpdate(0.5);
  EXPECT_EQ(countOf<FXSparkNode>(game.effectNodes), 1) << "one red spark once past 5 units";
  EXPECT_EQ(countOf<FXRedGlowNode>(game.effectNodes), 1) << "and no more glow";
}

TEST_F(Mines, TheBlastThrowsFiveFragmentsAndPushesAround) {
  MineNode* mine = placeAs<MineNode>("Mine", 0, 0);
  GameNode* crate = place("Crate", 2, 0);
  FakeTank tank;
  mine->onHit(&tank, {0, 0});
  frames(1, 5);
  EXPECT_FALSE(alive(mine));
  EXPECT_EQ(countOf<BitNode>(game.activeNodes), 5);
  // Each count is written as the mine's own effects plus five, one set for each of the five
  // fragments.
  EXPECT_EQ(countOf<FXExplosionNode>(game.effectNodes), 2 + 5);
  EXPECT_EQ(countOf<FXDustNode>(game.effectNodes), 1 + 5);
  EXPECT_EQ(countOf<FXBlastFlareNode>(game.effectNodes), 1 + 5);
  EXPECT_EQ(played("Snd/Boom 1.wav"), 1);
  EXPECT_GT(crate->velocity.X, 0) << "the blast pushes the crate away";
}

}  // namespace

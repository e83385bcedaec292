// The traps: the spike trap's cycle and when it can hurt, the blade's spin-up, the wrecking
// ball's dust and clang, the coil's sparks and shock.
#include "objects/hazard_nodes.h"

#include <gtest/gtest.h>

#include "effects/explosion_node.h"
#include "effects/fx_nodes.h"
#include "tests/objects/arena.h"
#include "tests/support/fake_tank.h"

namespace {

class Hazards : public Arena {};

// Each case sets the trap's depth and striking flag by hand. The results show that 0.3 is already
// too deep to be solid, and that striking makes no difference at a given depth: 0.29 is solid and
// 0.3 is not, either way.
TEST_F(Hazards, SpikeTrapIsSolidOnlyWithinThreeTenthsOfTheSurface) {
  struct Case {
    double sink;
    bool striking;
    bool solid;
  };
  const Case cases[] = {{0.29, false, true}, {0.3, false, false}, {1.0, false, false},
                        {0.29, true, true},  {0.3, true, false},  {0.0, true, true}};
  // One trap is reused across all cases, since each case overwrites both fields before checking.
  SpikeTrapNode* trap = placeAs<SpikeTrapNode>("SpikeTrap", 0, 0);
  ASSERT_TRUE(trap);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sink " << c.sink << (c.striking ? " striking" : ""));
    trap->sink = c.sink;
    trap->striking = c.striking;
    trap->afterStep(0);  // no time passes: only the depth is applied
    EXPECT_EQ(trap->solid, c.solid);
    // The trap's height follows `sink` exactly, so a deeper sink is a lower trap.
    EXPECT_EQ(trap->position.Z, trap->sink);
  }
}

TEST_F(Hazards, SpikeTrapStrikesAfter625UnitsThenSinksAgain) {
  SpikeTrapNode* trap = placeAs<SpikeTrapNode>("SpikeTrap", 0, 0);
  ASSERT_TRUE(trap);
  // Passive 2 with 100 damage is the combination that the mine tests treat as a striking trap, one
  // that arms a mine.
  EXPECT_EQ(trap->passive, 2u);
  EXPECT_EQ(trap->damage, 100);
  EXPECT_FALSE(trap->solid);
  // 10 ms sub-steps are 5 time units: 625 units sink it to 1.5, the next one strikes.
  for (int i = 0; i < 125; ++i) trap->afterStep(5);
  EXPECT_FALSE(trap->striking);
  EXPECT_EQ(played("Snd/Slide.wav"), 0);
  // 125 steps of 5 make 625 units and leave it sunk. The 126th step starts the strike and plays
  // the slide sound once.
  trap->afterStep(5);
  EXPECT_TRUE(trap->striking);
  EXPECT_EQ(played("Snd/Slide.wav"), 1);
  // Up in 100 units, solid on the way, then sinking again.
  for (int i = 0; i < 20; ++i) trap->afterStep(5);
  EXPECT_TRUE(trap->solid);
  EXPECT_NEAR(trap->sink, 0, 1e-9);
  // This loop is capped at two steps so that a trap stuck striking fails the check below rather
  // than looping.
  for (int i = 0; i < 2 && trap->striking; ++i) trap->afterStep(5);
  EXPECT_FALSE(trap->striking);
  EXPECT_EQ(trap->sink, 0) << "the top, not past it";
  // 80 steps give 400 units of sinking, enough to pass the 0.3 limit.
  for (int i = 0; i < 80; ++i) trap->afterStep(5);
  EXPECT_FALSE(trap->solid) << "sunk past 0.3 again";
}

TEST_F(Hazards, SpikeTrapHurtsAPassingTankOnlyWhileUp) {
  SpikeTrapNode* trap = placeAs<SpikeTrapNode>("SpikeTrap", 0, 0);
  FakeTank* tank = new FakeTank;
  tank->solid = true;
  tank->maxHealth = tank->health = 1000;
  game.activeNodes.add(tank);
  frames(10);
  EXPECT_EQ(tank->health, 1000) << "sunk spikes do nothing";
  // The sunk trap is passive, so it must not shove the tank off the origin.
  EXPECT_EQ(tank->position, Vec3d(0, 0, 0)) << "and passive ones push nothing";
  // The trap is forced up and striking, within the 0.3 solid band.
  trap->sink = 0.1;
  trap->striking = true;
  frames(1, 10);
  EXPECT_LT(tank->health, 1000);
  EXPECT_EQ(tank->position, Vec3d(0, 0, 0));
}

TEST_F(Hazards, BladeSpinsUpWithinSixteenUnitsAndHoldsThere) {
  SpinningBladeNode* blade = placeAs<SpinningBladeNode>("SpinningBlade", 0, 0);
  ASSERT_TRUE(blade);
  EXPECT_TRUE(blade->fixed);
  EXPECT_FALSE(blade->noSpin);
  EXPECT_TRUE(blade->impactDamage);
  EXPECT_EQ(blade->damage, 40000);
  // After 15 units the spin is still short of -0.8. One more unit reaches it exactly, and later
  // steps hold it there.
  blade->afterStep(15);
  EXPECT_GT(blade->spin, -0.8);
  blade->afterStep(1);
  EXPECT_EQ(blade->spin, -0.8);
  blade->afterStep(5);
  EXPECT_EQ(blade->spin, -0.8);
  const double before = blade->angle;
  // A 10 ms frame is 5 units, so the angle should fall by 0.8 × 5 / 3, about 1.333.
  frames(1, 10);
  EXPECT_NEAR(blade->angle, before - 0.8 * 5 / 3, 1e-9) << "turns anticlockwise, 0.8 x dt / 3";
}

TEST_F(Hazards, WreckingBallPuffsDustOnlyWhileMoving) {
  WreckingBallNode* ball = placeAs<WreckingBallNode>("WreckingBall", 0, 0);
  ASSERT_TRUE(ball);
  ball->afterStep(5);
  EXPECT_EQ(game.effectNodes.count, 0) << "a resting ball makes no dust";
  EXPECT_EQ(ball->dustTimer, 0);
  ball->velocity = Vec3d(0.01, 0, 0);
  ball->afterStep(5);
  EXPECT_EQ(countOf<FXDustNode>(game.effectNodes), 1) << "set moving, it puffs at once";
  EXPECT_EQ(ball->dustTimer, 150);
  // 30 steps of 5 run the 150-unit timer down without a second puff; the 31st step brings it.
  for (int i = 0; i < 30; ++i) ball->afterStep(5);
  EXPECT_EQ(countOf<FXDustNode>(game.effectNodes), 1);
  ball->afterStep(5);
  EXPECT_EQ(countOf<FXDustNode>(game.effectNodes), 2) << "then every 150 units";
}

TEST_F(Hazards, WreckingBallClangsOnHardBlowsFromRealBodies) {
  struct Case {
    unsigned passive;
    double impulse;
    int clangs;
  };
  // The clang threshold lies between impulses of 0.0005 and 0.0006. A passive body never clangs,
  // even at 0.01.
  const Case cases[] = {{0, 0.0006, 1}, {0, 0.0005, 0}, {1, 0.01, 0}};
  WreckingBallNode* ball = placeAs<WreckingBallNode>("WreckingBall", 0, 0);
  FakeTank other;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "passive " << c.passive << ", impulse " << c.impulse);
    // The sound count is reset for each case, so `played` counts only this case's blow.
    silence();
    other.passive = c.passive;
    ball->onHit(&other, irr::core::vector2d<double>(c.impulse, 0));
    EXPECT_EQ(played("Snd/Clang.wav"), c.clangs);
  }
}

TEST_F(Hazards, CoilCracklesAndShocksOnlyWhatIsNotPassive) {
  CoilNode* coil = placeAs<CoilNode>("Coil", 0, 0);
  ASSERT_TRUE(coil);
  coil->stepUpdate(5);
  EXPECT_EQ(game.effectNodes.count, 0);
  // 5 units alone make no spark, and 5.5 make one, so the spark needs strictly more than 5
  // gathered units.
  coil->stepUpdate(0.5);
  EXPECT_EQ(countOf<FXBlueSparkNode>(game.effectNodes), 1) << "a spark once more than 5 units gathered";

  FakeTank plane;
  plane.passive = 1;
  coil->onHit(&plane, {0, 0});
  EXPECT_EQ(game.forceNodes.count, 0) << "a passive body neither zaps";
  EXPECT_EQ(played("Snd/Electric Shock.wav"), 0) << "nor sounds";
  FakeTank tank;
  coil->onHit(&tank, {0, 0});
  ASSERT_EQ(game.forceNodes.count, 1);
  const GameNode* shock = game.forceNodes.nodes[0];
  EXPECT_EQ(shock->fieldRadius, 1.0);
  EXPECT_EQ(shock->fieldStrength, 0.02);
  EXPECT_EQ(played("Snd/Electric Shock.wav"), 1);
}

TEST_F(Hazards, CoilThrowsBackAndHurtsATankDrivingIntoIt) {
  place("Coil", 0, 0);
  FakeTank* tank = new FakeTank;
  tank->solid = true;
  tank->maxHealth = tank->health = 1000;
  // The tank starts 1.2 left of the coil, moving right at 0.01 a unit, so it must touch the coil
  // within 20 frames.
  tank->position = Vec3d(-1.2, 0, 0);
  tank->velocity = Vec3d(0.01, 0, 0);
  game.activeNodes.add(tank);
  ASSERT_TRUE(runUntil([&] { return tank->health < 1000; }, 20));
  // The damage taken must be a whole number of 99-point contacts.
  EXPECT_EQ(std::fmod(1000 - tank->health, 99), 0) << "99 a contact";
  frames(3);
  EXPECT_LT(tank->velocity.X, 0) << "thrown back";
}

}  // namespace

// Blasts, shells and chain-gun shots on their own: lifetimes, the lift's flip, draining, the
// shell's motor and the shot's landing.
#include "objects/shots.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effects/fx_nodes.h"
#include "objects/bit_node.h"
#include "tests/objects/tank_arena.h"
#include "tests/physics/test_bodies.h"

namespace {

using Shots = TankArena;

TEST_F(Shots, ABlastThatTouchesNothingLivesUntilItsStrengthIsSpent) {
  struct Case {
    double strength;
    double life;
  };
  // The player's centre lobe and its two side lobes.
  const Case cases[] = {{0.0025, 750}, {0.0015, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength);
    BlastNode* blast = new BlastNode(Vec3d(0, 0, 0), 90, 0.06, 0.2, c.strength, -0.003);
    game.forceNodes.add(blast);
    const double life = lifeOf(game.forceNodes, blast);
    // Dead at the first step that finds it spent; rounding may leave it one step more.
    EXPECT_GE(life, c.life);
    EXPECT_LE(life, c.life + 10);
    game.clearLevel();
  }
}

TEST_F(Shots, ABlastWidensAndItsLiftFlipsToAPressAfter200Units) {
  BlastNode* blast = new BlastNode(Vec3d(0, 0, 0), 90, 0.06, 0.2, 0.0025, -0.003);
  game.forceNodes.add(blast);
  EXPECT_NEAR(blast->velocity.X, 0.06, 1e-9) << "heading 90 faces +x";
  EXPECT_NEAR(blast->velocity.Y, 0, 1e-8);
  advance(190);
  EXPECT_LT(blast->fieldLift, -0.001);
  EXPECT_NEAR(blast->fieldRadius, 0.2 + 190 * 0.005, 1e-9);
  advance(20);
  EXPECT_EQ(blast->fieldLift, 0.001);
  advance(200);
  EXPECT_EQ(blast->fieldLift, 0.001) << "for the rest of its life";
}

TEST_F(Shots, PushingDrainsABlastAndAWallFillingItStopsItDead) {
  struct Case {
    bool fixed, noSpin;
    double distance;
    double strengthAfter;
    bool deadAtOnce;
  };
  const Case cases[] = {
      {false, false, 0.5, 0.0025 - 2 * 0.00001 / 0.5 * 5, false},  // a crate of mass 2 half-way in
      {false, false, 0, 0.001, false},                             // reaching through: drained
      {true, true, 0, 0.001, true},                                // a wall filling it
      {true, true, 0.1, 0.0025 - 2 * 0.00001 / 0.1 * 5, false},    // a wall, not yet all the way in
      {true, false, 0, 0.001, false},                              // a door: it turns, so no stop
  };
  for (const Case& c : cases) {
    BlastNode blast(Vec3d(0, 0, 0), 0, 0.06, 1, 0.0025, -0.003);
    ProbeBody body;
    body.mass = 2;
    body.fixed = c.fixed;
    body.noSpin = c.noSpin;
    blast.applyField(&body, c.distance, 5);
    EXPECT_NEAR(blast.fieldStrength, c.strengthAfter, 1e-12);
    EXPECT_EQ(blast.dead, c.deadAtOnce);
    EXPECT_EQ(blast.dustTimer, 10);
    blast.stepUpdate(5);
    EXPECT_EQ(blast.dead, c.strengthAfter <= 0.001);
  }
  // A body that is not solid (an effect, the plane) does not drain it.
  BlastNode blast(Vec3d(0, 0, 0), 0, 0.06, 1, 0.0025, -0.003);
  ProbeBody ghost;
  ghost.solid = false;
  blast.applyField(&ghost, 0, 5);
  EXPECT_EQ(blast.fieldStrength, 0.0025);
  game.effectNodes.deleteAll();
}

using ShellTest = Shots;

TEST_F(ShellTest, ASlowedShellIsKeptCrawlingAlongItsCourse) {
  ProjectileNode* shell = make<ProjectileNode>("shell", Vec3d(0, 0, 0), 90);
  ASSERT_NE(shell, nullptr);
  EXPECT_NEAR(shell->velocity.X, 0.015, 1e-9);
  shell->stepUpdate(5);
  EXPECT_NEAR(shell->velocity.X, 0.015, 1e-9) << "no motor at full speed";
  shell->velocity = Vec3d(0, -0.005, 0);  // slowed and turned by a blast
  shell->stepUpdate(5);
  EXPECT_NEAR(shell->angle, 180, 1e-9) << "it points where it flies";
  EXPECT_NEAR(shell->velocity.Y, -0.005 - 5 * 0.00001, 1e-12);
  EXPECT_NEAR(shell->velocity.X, 0, 1e-11);
  shell->velocity = Vec3d(0, 0, 0);  // stopped dead: it keeps its course, not a NaN one
  shell->stepUpdate(5);
  EXPECT_EQ(shell->angle, 180);
  EXPECT_NEAR(shell->velocity.Y, -5 * 0.00001, 1e-12);
  EXPECT_EQ(countOf<FXTrailNode>(game.effectNodes), 0);
  shell->stepUpdate(5);
  EXPECT_EQ(countOf<FXTrailNode>(game.effectNodes), 1) << "a trail spark every 15 units";
}

TEST_F(ShellTest, AShellThatFliesOutOfEveryLevelGoesWithoutABang) {
  const struct {
    Vec3d at;
    bool gone;
  } cases[] = {
      {Vec3d(0, 0, 0), false},                          // just fired
      {Vec3d(0, ProjectileNode::reach - 1, 0), false},  // far out, still inside
      {Vec3d(-ProjectileNode::reach - 1, 0, 0), true},  // beyond, whichever way
      {Vec3d(150, -150, 0), true},                      // beyond on a diagonal (212 out)
  };
  for (const auto& c : cases) {
    ProjectileNode* shell = make<ProjectileNode>("shell", c.at, 45);
    ASSERT_NE(shell, nullptr);
    shell->stepUpdate(5);
    EXPECT_EQ(shell->dead, c.gone) << c.at.X << ", " << c.at.Y;
    shell->dead = true;
  }
  EXPECT_EQ(game.forceNodes.count, 0) << "no blast";
  EXPECT_EQ(played("Snd/Boom 1.wav"), 0);
  EXPECT_EQ(countOf<FXExplosionNode>(game.effectNodes), 0);
}

TEST_F(ShellTest, AShellFliesThroughPassiveBodiesAndExplodesOnceOnOthers) {
  ProjectileNode* shell = make<ProjectileNode>("shell", Vec3d(0, 0, 0), 0);
  ASSERT_NE(shell, nullptr);
  ProbeBody ghost, wall, crate;
  ghost.passive = 1;
  shell->onHit(&ghost, {0, 0});
  EXPECT_FALSE(shell->dead);
  EXPECT_EQ(game.forceNodes.count, 0);
  shell->onHit(&wall, {0, 0});
  shell->onHit(&crate, {0, 0});  // the same step
  EXPECT_TRUE(shell->dead);
  EXPECT_EQ(game.forceNodes.count, 1);
  EXPECT_EQ(played("Snd/Boom 1.wav"), 1);
  EXPECT_EQ(countOf<BitNode>(game.activeNodes), 3);
  EXPECT_EQ(game.effectNodes.count, 3 + 3 * 3);
  // The fragments fly back over the third of the circle behind the shell (heading 0: +y).
  for (int i = 0; i < game.activeNodes.count; ++i) {
    const GameNode* bit = game.activeNodes.nodes[i];
    if (bit == shell) continue;
    EXPECT_LE(bit->position.Y, 1e-9);
    EXPECT_EQ(bit->position.Z, -1);
    EXPECT_EQ(bit->velocity, Vec3d(0, 0, -0.07));
  }
}

TEST_F(Shots, AChainGunShotLandsWhenItComesDownToTheGround) {
  struct Case {
    double sink;
    double landsAfter;  // time units
  };
  // Fired 1 unit up with the gun's least and greatest sink.
  const Case cases[] = {{0.002, 500}, {0.007, 1 / 0.007}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sink);
    ChainBulletNode* shot = new ChainBulletNode(Vec3d(0, 0, -1), Vec3d(0.08, 0, c.sink), nullptr);
    game.sweptNodes.add(shot);
    const double life = lifeOf(game.sweptNodes, shot);
    EXPECT_GE(life, c.landsAfter);
    EXPECT_LE(life, c.landsAfter + 5);
    EXPECT_EQ(countOf<FXPuffNode>(game.effectNodes), 4);
    game.clearLevel();
  }
  ChainBulletNode shot(Vec3d(0, 0, -0.0001), Vec3d(0, 0, 0), nullptr);
  shot.afterStep(5);
  EXPECT_FALSE(shot.dead) << "still a hair above the ground";
  shot.position.Z = 0;
  shot.afterStep(5);
  EXPECT_TRUE(shot.dead);
  game.effectNodes.deleteAll();
}

TEST_F(Shots, AChainGunShotStopsAtWhatItHitsButNotAtPassiveBodies) {
  ProbeBody* wall = new ProbeBody(Vec3d(5, 0, 0), boxOutline(1, 4));
  wall->fixed = true;
  game.inactiveNodes.add(wall);
  ProbeBody* ghost = new ProbeBody(Vec3d(2, 0, 0), boxOutline(1, 4));
  ghost->passive = 1;
  game.activeNodes.add(ghost);
  ChainBulletNode* shot = new ChainBulletNode(Vec3d(0, 0, -1), Vec3d(0.08, 0, 0.002), nullptr);
  game.sweptNodes.add(shot);
  const double life = lifeOf(game.sweptNodes, shot);
  EXPECT_LE(life, 60) << "stopped at the wall 4.5 units away";
  EXPECT_DOUBLE_EQ(wall->health, 0 - 6) << "the shot's 6 damage";
  EXPECT_EQ(ghost->health, 0);
  EXPECT_EQ(countOf<FXBlastFlareNode>(game.effectNodes), 1);
}

}  // namespace

/*
 * Tests how the world step cuts a frame into sub-steps and what each stage does to one body.
 * integrate moves and turns it within its caps, and postStep lands it and brakes it on the ground.
 * applyFriction and applyImpulse change velocity and spin, and removeDead drops dead nodes at the
 * end of a sub-step. Expected numbers are fixed by hand in each case table.
 */
#include "physics/world_step.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shell/play_state.h"
#include "tests/physics/test_bodies.h"

namespace {

struct CuttingCase {
  int frameMillis;
  double timeScale;
  std::vector<double> dts;
};

class SubStepCutting : public WorldTest, public testing::WithParamInterface<CuttingCase> {};

TEST_P(SubStepCutting, CutsTheFrameIntoSubStepsOfAtMostTenMilliseconds) {
  const CuttingCase& c = GetParam();
  ProbeBody* body = addActive(new ProbeBody);
  game.frameMillis = c.frameMillis;
  game.timeScale = c.timeScale;
  game.stepWorld();
  // cycles counts the sub-steps, and lastStepTime holds the dt of the last one.
  EXPECT_EQ(game.cycles, static_cast<int>(c.dts.size()));
  EXPECT_FLOAT_EQ(game.lastStepTime, static_cast<float>(c.dts.back()));
  ASSERT_EQ(body->stepDts.size(), c.dts.size());
  for (size_t i = 0; i < c.dts.size(); ++i) EXPECT_DOUBLE_EQ(body->stepDts[i], c.dts[i]) << "sub-step " << i;
  // The object's own operations run in every sub-step, paused or not.
  EXPECT_EQ(body->afterDts, body->stepDts);
}

// Ten full sub-steps of dt 5, the most one frame gets.
const std::vector<double> tenFull(10, 5.0);
std::vector<double> withLast(std::vector<double> full, double last) {
  full.push_back(last);
  return full;
}

// Sub-step dts add up to half the frame length, at most 5 each: 37 ms gives 5, 5, 5 and 3.5. A
// remainder sub-step always follows, 0 when nothing is left, so 10 ms gives 5 then 0. After ten
// full sub-steps the rest is dropped, so 110 and 250 ms both end in 0, while 109 ms still fits its
// 4.5. timeScale 0 keeps the count but zeroes each dt, and a negative frame gives one sub-step of
// 0.
INSTANTIATE_TEST_SUITE_P(FrameLengths, SubStepCutting,
                         testing::Values(CuttingCase{0, 1.0, {0.0}}, CuttingCase{9, 1.0, {4.5}},
                                         CuttingCase{10, 1.0, {5.0, 0.0}},
                                         CuttingCase{37, 1.0, {5.0, 5.0, 5.0, 3.5}},
                                         CuttingCase{109, 1.0, withLast(std::vector<double>(10, 5.0), 4.5)},
                                         CuttingCase{110, 1.0, withLast(tenFull, 0.0)},
                                         CuttingCase{250, 1.0, withLast(tenFull, 0.0)},
                                         CuttingCase{37, 0.0, {0.0, 0.0, 0.0, 0.0}},
                                         CuttingCase{-5, 1.0, {0.0}}));

TEST_F(WorldTest, PausedFrameMovesNothingAndTurnsNothing) {
  ProbeBody* body = addActive(new ProbeBody);
  body->velocity = Vec3d(0.01, 0.02, 0);
  body->spin = 3;
  game.timeScale = 0;
  game.frameMillis = 37;
  game.stepWorld();
  EXPECT_EQ(body->position, Vec3d(0, 0, 0));
  EXPECT_EQ(body->angle, 0);
  EXPECT_DOUBLE_EQ(body->velocity.X, 0.01);  // friction raised to the power 0 is 1
}

TEST_F(WorldTest, IntegrationCapsSpeedAndSpinAndMovesPerAxis) {
  struct Case {
    double maxSpeed, maxSpin;
    Vec3d velocity;
    double spin;
    Vec3d expectedVelocity;
    double expectedSpin;
  };
  // integrate(2) moves by velocity times 2 and turns by spin times 2 / 3. A speed of 5 capped at 1
  // scales (3, 4) to (0.6, 0.8).
  const Case cases[] = {
      {-1, -1, Vec3d(3, 4, 0), 9, Vec3d(3, 4, 0), 9},      // negative caps: none
      {0, 0, Vec3d(3, 4, 0), -9, Vec3d(0, 0, 0), 0},       // cap 0 stops a moving body
      {1, 2, Vec3d(3, 4, 0), -9, Vec3d(0.6, 0.8, 0), -2},  // scaled down to the cap
      {10, 2, Vec3d(3, 4, 0), 1.5, Vec3d(3, 4, 0), 1.5},   // under the caps
  };
  for (const Case& c : cases) {
    ProbeBody body;
    body.maxSpeed = c.maxSpeed;
    body.maxSpin = c.maxSpin;
    body.velocity = c.velocity;
    body.spin = c.spin;
    body.integrate(2);
    EXPECT_NEAR(body.velocity.X, c.expectedVelocity.X, 1e-12);
    EXPECT_NEAR(body.velocity.Y, c.expectedVelocity.Y, 1e-12);
    EXPECT_DOUBLE_EQ(body.spin, c.expectedSpin);
    EXPECT_NEAR(body.position.X, c.expectedVelocity.X * 2, 1e-12);
    EXPECT_DOUBLE_EQ(body.angle, c.expectedSpin * 2 / 3.0);
    EXPECT_EQ(body.stepTime, Vec3d(2, 2, 2));
  }
}

TEST_F(WorldTest, FixedBodyKeepsItsPlaceButTurnsUnlessSpinIsLocked) {
  ProbeBody turning, locked;
  for (ProbeBody* b : {&turning, &locked}) {
    b->fixed = true;
    b->velocity = Vec3d(1, 1, 0);
    b->spin = 3;
  }
  locked.noSpin = true;
  turning.integrate(5);
  locked.integrate(5);
  EXPECT_EQ(turning.position, Vec3d(0, 0, 0));
  // Spin 3 over dt 5 turns it by 3 * 5 / 3 = 5.
  EXPECT_DOUBLE_EQ(turning.angle, 5);
  EXPECT_EQ(locked.angle, 0);
}

TEST_F(WorldTest, NotANumberAngleIsResetAtIntegration) {
  ProbeBody body;
  body.angle = std::nan("");
  body.integrate(5);
  EXPECT_EQ(body.angle, 0);
}

TEST_F(WorldTest, PostStepLandsFallingBodiesWithABounce) {
  ProbeBody body;
  body.bounce = 0.8;
  body.position.Z = 0.5;  // below the ground
  body.velocity.Z = 0.02;
  // A body below the ground (positive Z) is put back at 0 with a Z velocity of -0.01 times its
  // bounce.
  body.postStep(0, 0, 0);
  EXPECT_EQ(body.position.Z, 0);
  EXPECT_DOUBLE_EQ(body.velocity.Z, -0.01 * 0.8);
}

TEST_F(WorldTest, FrictionOnlyOnTheGround) {
  struct Case {
    double z;
    bool braked;
  };
  // The ground check allows a little below 0: -0.0005 still brakes, -0.002 does not. Braking by
  // 0.002 over dt 5 multiplies velocity by (1 - 0.002)^5.
  for (const Case& c : {Case{0, true}, Case{-0.0005, true}, Case{-0.002, false}}) {
    ProbeBody body;
    body.drag = 1;
    body.position.Z = c.z;
    body.velocity = Vec3d(1, 0, 0);
    body.falls = false;
    body.postStep(5, 0.002, 0);
    if (c.braked)
      EXPECT_DOUBLE_EQ(body.velocity.X, std::pow(1 - 0.002, 5)) << c.z;
    else
      EXPECT_EQ(body.velocity.X, 1) << c.z;
  }
}

TEST_F(WorldTest, SpinDragStopsAtZeroWithoutOvershoot) {
  ProbeBody body;
  body.spinDrag = 100;
  body.spin = 0.1;
  // Drag of 100 against a spin of 0.1 would overshoot; instead the spin stops at 0 from either
  // side.
  body.applyFriction(0.002, 5);
  EXPECT_EQ(body.spin, 0);
  body.spin = -0.1;
  body.applyFriction(0.002, 5);
  EXPECT_EQ(body.spin, 0);
}

TEST_F(WorldTest, MasslessOrBrokenBodiesStayFinite) {
  // A definition cut after its fourth line reads mass 0; a corrupt one can give anything.
  const double masses[] = {0.0, -2.0, std::nan(""), INFINITY};
  for (double mass : masses) {
    ProbeBody body;
    body.mass = mass;
    body.drag = 1;
    body.spinDrag = 0.5;
    body.velocity = Vec3d(0.01, 0.01, 0);
    body.spin = 1;
    body.applyFriction(0.002, 5);
    EXPECT_TRUE(std::isfinite(body.velocity.X)) << mass;
    EXPECT_TRUE(std::isfinite(body.spin)) << mass;
    EXPECT_LT(body.velocity.X, 0.01) << mass;  // braked like a body of mass 1
  }
  ProbeBody heavyDrag;
  heavyDrag.drag = 1000;  // more drag than the body's mass can bear: it stops, it does not reverse
  heavyDrag.velocity = Vec3d(0.01, 0, 0);
  heavyDrag.applyFriction(0.002, 3.5);
  EXPECT_EQ(heavyDrag.velocity.X, 0);
}

TEST_F(WorldTest, ImpulseTurnsAboutTheArmAndIgnoresNotANumber) {
  struct Case {
    bool fixed, noSpin, resetSpin;
    double dvx, dvy, armX, armY;
    double velocityX, spin;
  };
  // Radians to degrees. Spin changes by -k times the cross product arm x dv, so dv (0, 1) at arm
  // (1, 0) turns by -k and dv (1, 0) at arm (0, 1) turns by +k. Velocity takes dv unless the body
  // is fixed, and noSpin leaves spin alone. resetSpin sets spin to 0 without turning, and a NaN
  // component changes nothing.
  const double k = 180 / 3.141592653589793;
  // Every body starts with spin 0.5.
  const Case cases[] = {
      {false, false, false, 0, 1, 1, 0, 0, 0.5 - k},  // push +y at +x turns the negative way
      {false, false, false, 1, 0, 0, 1, 1, 0.5 + k},
      {false, false, false, 1, 0, 0, 0, 1, 0.5},     // zero arm: no spin change
      {true, false, false, 1, 0, 0, 1, 0, 0.5 + k},  // fixed: turns but does not move
      {false, true, false, 1, 0, 0, 1, 1, 0.5},
      {false, false, true, 1, 0, 0, 1, 1, 0},
      {false, false, false, std::nan(""), 1, 1, 0, 0, 0.5},
  };
  for (const Case& c : cases) {
    ProbeBody body;
    body.spin = 0.5;
    body.fixed = c.fixed;
    body.noSpin = c.noSpin;
    body.applyImpulse(c.dvx, c.dvy, {c.armX, c.armY}, c.resetSpin);
    EXPECT_DOUBLE_EQ(body.velocity.X, c.velocityX);
    EXPECT_NEAR(body.spin, c.spin, 1e-9);
  }
}

TEST_F(WorldTest, DeadBodiesGoAtTheEndOfTheSubStepAndEnemiesAreCounted) {
  ProbeBody* a = addActive(new ProbeBody(Vec3d(0, 0, 0)));
  ProbeBody* b = addActive(new ProbeBody(Vec3d(10, 0, 0)));
  ProbeBody* c = addActive(new ProbeBody(Vec3d(20, 0, 0)));
  a->dead = true;
  a->role = 1;
  // frameMillis 0 still runs one sub-step, which removes a at its end.
  game.frameMillis = 0;
  game.stepWorld();
  // Removing a body with role 1 sets enemyKilled for that step; the next step clears it.
  EXPECT_TRUE(game.enemyKilled);
  ASSERT_EQ(game.activeNodes.count, 2);
  EXPECT_EQ(game.activeNodes.nodes[0], c);  // the last node moved into the freed slot
  EXPECT_EQ(game.activeNodes.nodes[1], b);
  EXPECT_EQ(game.mode, PlayState::lost);  // nobody is controlled
  game.stepWorld();
  EXPECT_FALSE(game.enemyKilled);
}

TEST_F(WorldTest, RemovalLooksAtTheMovedNodeOnlyInTheNextSubStep) {
  addActive(new ProbeBody(Vec3d(0, 0, 0)))->dead = true;
  addActive(new ProbeBody(Vec3d(10, 0, 0)));
  addActive(new ProbeBody(Vec3d(20, 0, 0)))->dead = true;
  // removeDead fills a freed slot with the last node without checking that node in the same pass.
  game.removeDead();
  EXPECT_EQ(game.activeNodes.count, 2);  // the dead last node moved into slot 0 and waits
  game.removeDead();
  EXPECT_EQ(game.activeNodes.count, 1);
}

TEST_F(WorldTest, OwnerReferencesToARemovedNodeAreCleared) {
  ProbeBody* shooter = addActive(new ProbeBody(Vec3d(0, 0, 0)));
  ProbeBody* shot = addActive(new ProbeBody(Vec3d(10, 0, 0)));
  shot->owner = shooter;
  shooter->dead = true;
  // Removing the shooter clears the shot's owner pointer, so the shot no longer points at a
  // removed node.
  game.removeDead();
  EXPECT_EQ(shot->owner, nullptr);
}

}  // namespace

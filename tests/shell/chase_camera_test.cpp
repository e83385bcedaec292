/*
 * Drives game.updateCamera with one FakeTank as the controlled node and checks the chase rig. The
 * tests cover its turn toward the tank's heading, its place behind and above the tank, its shake,
 * and the orbit used while paused or won. Each test starts with no shake and a distance of 5,
 * which the expected numbers below are worked from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shell/game.h"
#include "shell/play_state.h"
#include "tests/support/fake_tank.h"
#include "tests/support/world_fixture.h"

namespace {

class ChaseCamera : public testing::Test {
 protected:
  void SetUp() override {
    tank = new FakeTank;
    game.activeNodes.add(tank);
    game.controlled = tank;
    game.cameraRig.shake = 0;
    game.cameraRig.distance = 5;
  }
  WorldFixture world;
  FakeTank* tank = nullptr;
};

TEST_F(ChaseCamera, TurnsTheShortWayRoundTowardTheHeading) {
  const struct {
    // rig and tank are headings in degrees, and after is the rig angle after one step of 10. The
    // angle moves by 10 × difference × 0.008, with the difference taken the short way: from 350 to
    // 10 it is +20, giving 351.6.
    double rig, tank, after;
  } cases[] = {
      {350, 10, 350 + 10 * 20 * 0.008},  // through 360, not back through 180
      {10, 350, 10 - 10 * 20 * 0.008},   // the other way
      {0, 90, 0 + 10 * 90 * 0.008},
      {720, 0, 720 - 10 * 0 * 0.008},  // whole turns are unwrapped away
  };
  for (const auto& c : cases) {
    game.cameraRig.angle = c.rig;
    tank->angle = c.tank;
    game.updateCamera(10);
    EXPECT_NEAR(game.cameraRig.angle, c.after, 1e-9) << c.rig << " -> " << c.tank;
  }
}

TEST_F(ChaseCamera, HangsBehindAndAboveTheTank) {
  tank->position = Vec3d(3, 4, 0);
  tank->angle = 90;
  game.cameraRig.angle = 90;
  game.updateCamera(16);
  // Heading 90 faces +x, so the camera sits 5 units toward -x, 5 up (-z).
  EXPECT_NEAR(game.cameraRig.position.X, 3 - 5, 1e-5);
  EXPECT_NEAR(game.cameraRig.position.Y, 4, 1e-5);
  EXPECT_DOUBLE_EQ(game.cameraRig.position.Z, -5);
  const irr::core::vector3df target = game.cameraRig.camera->getTarget();
  EXPECT_NEAR(target.X, 3 + 5, 1e-4);
  EXPECT_NEAR(target.Y, 4, 1e-4);
}

TEST_F(ChaseCamera, ShakeIsBoundedCappedAndDecays) {
  tank->angle = 0;
  game.cameraRig.angle = 0;
  // A zero step gives the unshaken position that every later offset is measured from.
  game.updateCamera(0);
  const Vec3d still = game.cameraRig.position;
  game.cameraRig.shake = 5;  // more than the camera ever takes
  double maxOffset = 0;
  double shakeBefore = 1;
  for (int i = 0; i < 400 && game.cameraRig.shake > 0; ++i) {
    // The first step caps the shake of 5 at 1, and each step of 4 then takes 0.004 off, so the
    // shake runs out after 250 steps, within the 400 allowed.
    const double before = i == 0 ? 1 : game.cameraRig.shake;
    game.updateCamera(4);
    const double offset = std::max(std::fabs(game.cameraRig.position.X - still.X),
                                   std::fabs(game.cameraRig.position.Y - still.Y));
    EXPECT_LE(offset, before + 1e-9) << i;
    maxOffset = std::max(maxOffset, offset);
    EXPECT_NEAR(game.cameraRig.shake, before - 0.004, 1e-9) << i;
    shakeBefore = game.cameraRig.shake;
  }
  EXPECT_GT(maxOffset, 0.1) << "the camera does shake";
  EXPECT_LE(shakeBefore, 0);
  game.updateCamera(4);
  EXPECT_NEAR(game.cameraRig.position.X, still.X, 1e-6) << "no shake once it has decayed";
}

TEST_F(ChaseCamera, OrbitsWhilePausedAndWhenWon) {
  game.cameraRig.angle = 0;
  game.cameraRig.orbitRate = 0;
  game.timeScale = 0;
  game.updateCamera(10);
  // Paused: orbit with a third of the time: rate 0.003, angle −0.009.
  EXPECT_NEAR(game.cameraRig.orbitRate, 0.003, 1e-12);
  EXPECT_NEAR(game.cameraRig.angle, -0.009, 1e-12);
  game.timeScale = 1;
  game.mode = PlayState::won;
  for (int i = 0; i < 100; ++i) game.updateCamera(10);
  // From 0.003, each step of 10 adds 0.01, and growth stops only once the rate has passed 0.05, so
  // it ends at 0.053.
  EXPECT_NEAR(game.cameraRig.orbitRate, 0.053, 1e-9) << "the orbit rate stops growing at 0.05";
}

}  // namespace

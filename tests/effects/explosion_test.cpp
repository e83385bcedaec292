// Explosions push in exactly one force-field pass; camera shake grows with nearness.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "effects/effect_spawning.h"
#include "effects/explosion_node.h"
#include "effects/fx_nodes.h"
#include "physics/world_step.h"
#include "tests/effects/effects_fixture.h"
#include "tests/support/fake_tank.h"

namespace {

/// A unit box that notes its velocity after every sub-step and can run a deed in its
/// integration (where game objects spawn things).
class Witness : public GameNode {
 public:
  // A solid of mass 1 whose outline is a 1 by 1 square around its position, so in these tests only
  // the explosion's field changes its velocity.
  explicit Witness(Vec3d at) {
    position = at;
    mass = 1;
    maxSpeed = -1;
    maxSpin = -1;
    solid = true;
    shape.addVertex(-0.5, -0.5);
    shape.addVertex(0.5, -0.5);
    shape.addVertex(0.5, 0.5);
    shape.addVertex(-0.5, 0.5);
  }
  // Counts sub-steps from 1 before running the deed, so a deed keyed on 3 acts during the third
  // sub-step.
  int stepUpdate(double) override {
    ++steps;
    if (deed) deed(steps);
    return 0;
  }
  // Records one velocity per sub-step, after the step has applied it; pushedIn reads entry i as
  // sub-step i + 1.
  int afterStep(double) override {
    speeds.push_back(velocity);
    return 0;
  }
  std::function<void(int)> deed;
  int steps = 0;
  std::vector<Vec3d> speeds;
};

class Explosions : public EffectsWorld {
 protected:
  void SetUp() override {
    // Nothing but the push changes a velocity.
    game.gravity = 0;
    game.groundFriction = 0;
  }
  /// The sub-steps (counted from 1) in which the witness' velocity changed.
  static std::vector<int> pushedIn(const Witness& w) {
    // Compares each recorded velocity with the one before it, starting from rest, so a push counts
    // once even if the new speed is kept. Example: speeds {0, v, v} give {2}.
    std::vector<int> found;
    Vec3d before(0, 0, 0);
    for (size_t i = 0; i < w.speeds.size(); ++i) {
      if (w.speeds[i] != before) found.push_back(static_cast<int>(i) + 1);
      before = w.speeds[i];
    }
    return found;
  }
};

// 45 ms runs as five sub-steps (10, 10, 10, 10, 5). The body sits 1.5 from the centre and must
// change speed only in sub-step 1, and no force node may remain once the frame ends.
TEST_F(Explosions, PushInExactlyOneSubStepOfAFrameWithSeveral) {
  Witness* body = new Witness(Vec3d(1.5, 0, 0));
  game.activeNodes.add(body);
  spawnExplosion(new ExplosionNode(Vec3d(0, 0, 0), 3, 0.02, -0.015));
  game.frameMillis = 45;  // four 10 ms sub-steps and a 5 ms one
  game.stepWorld();
  ASSERT_EQ(game.cycles, 5);
  EXPECT_EQ(pushedIn(*body), std::vector<int>{1});
  EXPECT_GT(body->speeds.back().X, 0) << "away from the centre";
  EXPECT_LT(body->speeds.back().Z, 0) << "and up";
  EXPECT_EQ(game.forceNodes.count, 0);
}

// The bomb's deed spawns the explosion while the bodies are moved in sub-step 3. The body at x =
// -1.5 must be pushed within that same sub-step (list {3}), not in sub-step 4, and end up moving
// toward -x.
TEST_F(Explosions, OneSpawnedDuringTheMoveOfTheBodiesActsInThatSameSubStep) {
  Witness* bomb = new Witness(Vec3d(0, 5, 0));
  Witness* body = new Witness(Vec3d(-1.5, 0, 0));
  bomb->passive = 1;  // not pushed by anything itself
  bomb->deed = [bomb](int step) {
    if (step == 3) spawnExplosion(new ExplosionNode(Vec3d(0, 0, 0), 3, 0.02, -0.015));
    (void)bomb;
  };
  game.activeNodes.add(bomb);
  game.activeNodes.add(body);
  game.frameMillis = 45;
  game.stepWorld();
  EXPECT_EQ(pushedIn(*body), std::vector<int>{3});
  EXPECT_LT(body->speeds.back().X, 0);
}

// A burst of radius 2.5 leaves one radial force node with that radius, strength 0.02 and lift
// -0.015. It also leaves four effects in the order checked (peak sizes 10 and 8, a 600-unit life,
// two at Z -1) and one boom sound node at the source.
TEST_F(Explosions, TheBurstCoreMakesItsPushEffectsAndBoom) {
  Witness* source = new Witness(Vec3d(4, 5, 0));
  game.activeNodes.add(source);
  const size_t soundsBefore = soundNodes().size();
  spawnExplosionBurst(*source, source->position, 2.5);
  ASSERT_EQ(game.forceNodes.count, 1);
  EXPECT_DOUBLE_EQ(game.forceNodes.nodes[0]->fieldRadius, 2.5);
  EXPECT_DOUBLE_EQ(game.forceNodes.nodes[0]->fieldStrength, 0.02);
  EXPECT_DOUBLE_EQ(game.forceNodes.nodes[0]->fieldLift, -0.015);
  EXPECT_TRUE(game.forceNodes.nodes[0]->fieldRadial);
  ASSERT_EQ(game.effectNodes.count, 4);
  EXPECT_DOUBLE_EQ(static_cast<FXNode*>(game.effectNodes.nodes[0])->peakSize, 10);
  EXPECT_DOUBLE_EQ(static_cast<FXNode*>(game.effectNodes.nodes[1])->peakSize, 8);
  EXPECT_DOUBLE_EQ(game.effectNodes.nodes[1]->position.Z, -1);
  EXPECT_DOUBLE_EQ(static_cast<FXNode*>(game.effectNodes.nodes[2])->lifeSpan, 600);
  EXPECT_DOUBLE_EQ(game.effectNodes.nodes[3]->position.Z, -1);
  const std::vector<CIrrKlangSceneNode*> sounds = soundNodes();
  ASSERT_EQ(sounds.size(), soundsBefore + 1);
  EXPECT_STREQ(sounds.back()->fileName(), "Snd/Boom 1.wav");
  EXPECT_EQ(sounds.back()->getPosition(), irr::core::vector3df(4, 5, 0));
}

// The expected values fit strength / (2 × distance), with distance measured in x and y from the
// camera at (0, 0, -5). Strength 1 at (3, 4) gives 1 / 10 = 0.1, and strength 2 at distance 10
// also gives 0.1. At distance 0 the result is 1.0, and a strength of 0 leaves the old shake.
TEST_F(Explosions, ShakeIsTheLargerOfTheOldAndTheNewRequest) {
  const struct {
    double before, strength, x, y, after;
  } cases[] = {
      {0, 1, 3, 4, 0.1},     // distance 5
      {0, 2, -10, 0, 0.1},   // distance 10
      {0.5, 1, 3, 4, 0.5},   // a weaker, farther blow does not calm the camera
      {0.05, 1, 0, 1, 0.5},  // a nearer one shakes harder
      {0, 3, 0, 0, 1.0},     // right at the camera: the most the camera ever takes
      {0.2, 0, 0, 0, 0.2},
  };
  // The camera position and the earlier shake are set again each case, because shakeCamera
  // measures from the one and compares with the other.
  for (const auto& c : cases) {
    game.cameraRig.position = Vec3d(0, 0, -5);
    game.cameraRig.shake = c.before;
    game.shakeCamera(c.strength, c.x, c.y);
    EXPECT_NEAR(game.cameraRig.shake, c.after, 1e-12) << c.strength << " at " << c.x << "," << c.y;
  }
}

// updateCamera(0) fixes the undisturbed position. A shake of 0.25 loses 0.05 per 50 ms update, so
// five more updates (0.25 in all) bring it to 0 or below, after which the camera settles back.
TEST_F(Explosions, TheFollowCameraShakesAndCalmsDown) {
  FakeTank* tank = new FakeTank;
  game.activeNodes.add(tank);
  game.controlled = tank;
  game.cameraRig.angle = 0;
  game.cameraRig.distance = 5;
  game.updateCamera(0);
  const Vec3d still = game.cameraRig.position;
  game.shakeCamera(1, still.X + 2, still.Y);  // distance 2: shake 0.25
  ASSERT_NEAR(game.cameraRig.shake, 0.25, 1e-12);
  game.updateCamera(50);
  EXPECT_NEAR(game.cameraRig.shake, 0.2, 1e-12) << "0.001 per ms";
  EXPECT_LE(std::fabs(game.cameraRig.position.X - still.X), 0.25 + 1e-9);
  for (int i = 0; i < 5; ++i) game.updateCamera(50);
  EXPECT_LE(game.cameraRig.shake, 0);
  game.updateCamera(10);
  EXPECT_NEAR(game.cameraRig.position.X, still.X, 1e-6);
  EXPECT_NEAR(game.cameraRig.position.Y, still.Y, 1e-6);
}

}  // namespace

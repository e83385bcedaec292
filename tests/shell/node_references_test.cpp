#include <gtest/gtest.h>

#include "objects/game_node.h"
#include "shell/game.h"
#include "tests/support/fake_tank.h"
#include "tests/support/world_fixture.h"

namespace {

/// A node that rides on another (as a figure on its host) and lets go when the host goes.
class Rider : public GameNode {
 public:
  void forget(const GameNode* gone) override {
    if (host == gone) host = nullptr;
  }
  const GameNode* host = nullptr;
};

TEST(NodeReferences, ForgettingANodeClearsEveryReferenceToIt) {
  WorldFixture world;
  FakeTank* tank = new FakeTank;
  game.activeNodes.add(tank);
  game.controlled = tank;
  Rider* rider = new Rider;
  rider->host = tank;
  game.activeNodes.add(rider);  // only active objects keep references of their own
  GameNode* shot = new GameNode;
  shot->owner = tank;
  game.sweptNodes.add(shot);
  game.heldNode = tank;
  game.holding = true;

  game.forgetNode(tank);
  EXPECT_EQ(game.controlled, nullptr);
  EXPECT_EQ(rider->host, nullptr);
  EXPECT_EQ(shot->owner, nullptr);
  EXPECT_EQ(game.heldNode, nullptr);
  EXPECT_FALSE(game.holding);
}

TEST(NodeReferences, TheWorldStepForgetsTheDeadBeforeDeletingThem) {
  WorldFixture world;
  GameNode* host = new GameNode;
  host->dead = true;
  game.activeNodes.add(host);
  Rider* rider = new Rider;
  rider->host = host;
  game.activeNodes.add(rider);  // only active objects keep references of their own
  game.frameMillis = 16;
  game.stepWorld();
  ASSERT_EQ(game.activeNodes.count, 1);
  EXPECT_EQ(rider->host, nullptr);
}

}  // namespace

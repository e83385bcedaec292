#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/game.h"
#include "shell/play_state.h"
#include "tests/support/fake_tank.h"
#include "tests/support/world_fixture.h"

namespace {

/// Runs test code inside the real play loop: the scene manager animates the camera once per
/// drawn frame, and this animator hands each frame to a script.
class FrameScript : public irr::scene::ISceneNodeAnimator {
 public:
  explicit FrameScript(std::function<void()> step) : step(std::move(step)) {}
  void animateNode(irr::scene::ISceneNode*, irr::u32) override { step(); }
  ISceneNodeAnimator* createClone(irr::scene::ISceneNode*, irr::scene::ISceneManager*) override {
    return nullptr;
  }

 private:
  std::function<void()> step;
};

/// The chain "1" → "2" → "END" in a scratch folder, with a fast clock.
class PlayLevels : public testing::Test {
 protected:
  void SetUp() override {
    world.write("LvlDat/1.kgl", "0\n0\n2");
    world.write("LvlDat/2.kgl", "0\n0\nEND");
    game.slotName = "A";
    game.forceWindowActive = true;
    game.device->getTimer()->setSpeed(20.0f);
  }
  void TearDown() override {
    game.device->getTimer()->setSpeed(1.0f);
    game.cameraRig.camera->removeAnimators();
  }
  void script(std::function<void()> step) {
    FrameScript* animator = new FrameScript(std::move(step));
    game.cameraRig.camera->addAnimator(animator);
    animator->drop();
  }
  /// Puts a stand-in tank (and an enemy, to hold the level in play) into a freshly loaded
  /// level. The script runs at the end of the first frame, whose step already found no tank
  /// and called the level lost: as if the tank had been there from the start, play on.
  void populate(bool withEnemy) {
    game.mode = PlayState::playing;
    FakeTank* tank = new FakeTank;
    game.activeNodes.add(tank);
    game.controlled = tank;
    if (withEnemy) {
      FakeTank* enemy = new FakeTank;
      enemy->role = 1;
      game.activeNodes.add(enemy);
    }
  }
  void press(int key, bool down = true) { game.receiver.keys[key] = down; }

  WorldFixture world;
};

TEST_F(PlayLevels, WinRestartAndQuitFollowTheChain) {
  std::vector<std::string> starts;  // level names, one per level start
  std::string slotAtStartOfTwo;
  bool chosen = false;
  script([&] {
    if (game.activeNodes.count == 0) {  // a level was just loaded
      starts.push_back(game.currentLevel);
      chosen = false;
      if (game.currentLevel == "2") slotAtStartOfTwo = world.read("SavDat/A.kgs");
      populate(game.currentLevel == "2");
      if (game.currentLevel == "1") game.mode = PlayState::won;  // touched the flag
      return;
    }
    if (game.currentLevel != "2") return;
    // Escape opens the menu on Resume; down moves to Restart on the first visit and on to
    // Quit on the second (waiting out the cooldown); then space confirms.
    const int wanted = starts.size() > 2 ? PauseEntry::quitToTitle : PauseEntry::restart;
    press(0x1B, !game.paused && !chosen);
    press(0x28, game.paused && game.pauseSelection != wanted);
    if (game.paused && game.pauseSelection == wanted) chosen = true;
    press(0x20, chosen && game.paused);
  });
  game.playLevels("1");

  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[0], "1");
  EXPECT_EQ(starts[1], "2");
  EXPECT_EQ(starts[2], "2") << "restart reloads the current level";
  EXPECT_EQ(game.mode, PlayState::quitToTitle);
  EXPECT_FALSE(game.quitRequested);
  EXPECT_EQ(game.levelsCompleted, 1) << "only the won level counts";
  EXPECT_EQ(slotAtStartOfTwo, "2\nTugxplOqjvjng\n1") << "progress is saved when level 2 starts";
  EXPECT_EQ(world.read("SavDat/A.kgs"), "2\nTugxplOqjvjng\n1") << "quitting plays no ending";
}

TEST_F(PlayLevels, FirstLevelDoesNotWriteTheSlot) {
  world.write("SavDat/A.kgs", "boss\nQARVO\n5");
  script([&] {
    if (game.activeNodes.count == 0) populate(true);
    game.quitRequested = true;
    game.mode = PlayState::quitToTitle;
  });
  game.playLevels("1");
  EXPECT_EQ(world.read("SavDat/A.kgs"), "boss\nQARVO\n5");
}

}  // namespace

/*
 * Drives the play-state rules through the global Game. updatePlayState moves game.mode between
 * playing, allEnemiesDestroyed, lost, won, restart and nextLevel on timers counted in frame
 * milliseconds. The PauseMenu fixture calls controlStep in sub-steps to open, move through and
 * confirm the pause menu and to pass keys and mouse steering to the controlled tank. Each test
 * builds its world in a WorldFixture from FakeTank nodes, with role 1 marking an enemy and role 0
 * the player's tank.
 */
#include "shell/play_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "physics/world_step.h"
#include "shell/game.h"
#include "sound/sound_engine.h"
#include "tests/support/fake_tank.h"
#include "tests/support/tone_file.h"
#include "tests/support/world_fixture.h"

namespace {

/// Runs frames of the world step and the play-state rules with a fixed frame time, the way
/// the play loop does, until the state is `until` or the time runs out; returns the time
/// simulated.
int runFrames(int frameMillis, int maxMillis, int until) {
  // The wait is checked before each frame, so the returned time can pass maxMillis or the moment
  // of change by up to one frame.
  int elapsed = 0;
  while (elapsed < maxMillis && game.mode != until) {
    // frameMillis is set before stepWorld on each frame because the world step reads it.
    game.frameMillis = frameMillis;
    game.stepWorld();
    game.updatePlayState(frameMillis);
    elapsed += frameMillis;
  }
  return elapsed;
}

TEST(PlayState, LevelWithoutEnemiesIsClearedAtOnceAndCuesOnce) {
  WorldFixture world;
  // The cue file lives under the fixture's path. It is a 0.05 s tone, so it ends well within the
  // 150 ms sleep below.
  mkdir((world.path() + "/Snd").c_str(), 0755);
  ASSERT_TRUE(writeTone(world.path() + "/Snd/Winner.wav", 0.05));
  FakeTank* tank = new FakeTank;
  game.activeNodes.add(tank);
  game.controlled = tank;

  game.updatePlayState(16);
  EXPECT_EQ(game.mode, PlayState::allEnemiesDestroyed);
  EXPECT_TRUE(game.soundEngine->isCurrentlyPlaying("Snd/Winner.wav"));
  // 150 ms is three times the tone's length, so a cue still playing after this must have been
  // started again by the second update.
  usleep(150 * 1000);
  game.updatePlayState(16);
  EXPECT_EQ(game.mode, PlayState::allEnemiesDestroyed);
  EXPECT_FALSE(game.soundEngine->isCurrentlyPlaying("Snd/Winner.wav")) << "the cue must not start again";
}

TEST(PlayState, EnemiesKeepTheLevelPlaying) {
  WorldFixture world;
  FakeTank* tank = new FakeTank;
  game.activeNodes.add(tank);
  game.controlled = tank;
  FakeTank* enemy = new FakeTank;
  enemy->role = 1;
  game.activeNodes.add(enemy);
  // A non-zero timer, which an update in play with an enemy present resets to 0.
  game.stateTimer = 50;
  game.updatePlayState(16);
  EXPECT_EQ(game.mode, PlayState::playing);
  EXPECT_EQ(game.stateTimer, 0);
  // One enemy (role 1) and one player tank (role 0) remain, so nothing was removed.
  EXPECT_EQ(game.countRole(game.activeNodes, 1), 1);
  EXPECT_EQ(game.countRole(game.activeNodes, 0), 1);
}

TEST(PlayState, LevelWithoutTankIsLostAndRestartedAfter3000ms) {
  WorldFixture world;
  world.write("LvlDat/empty.kgl", "0\n0\nEND");
  // The level is written above and loads without error, but nothing in it is a tank.
  ASSERT_EQ(game.loadLevel("empty"), 0);
  // Frame lengths of 20 ms divide 3000 evenly, while 16 and 33 do not. With 16 ms frames, for
  // example, the wait is 188 frames, or 3008 ms, which is inside the two-frame allowance.
  for (int frame : {16, 20, 33}) {
    game.mode = PlayState::playing;
    game.stateTimer = 0;
    runFrames(frame, 100, PlayState::lost);
    ASSERT_EQ(game.mode, PlayState::lost) << "the step finds no tank";
    // Only the time from lost to restart is counted, starting from the frame that entered lost.
    const int elapsed = runFrames(frame, 10000, PlayState::restart);
    EXPECT_GE(elapsed, PlayState::lostMillis) << frame;
    EXPECT_LE(elapsed, PlayState::lostMillis + 2 * frame) << frame;
  }
}

TEST(PlayState, WonLevelClosesTheCurtainAndLeavesAfter6000ms) {
  WorldFixture world;
  FakeTank* tank = new FakeTank;
  game.activeNodes.add(tank);
  game.controlled = tank;
  game.mode = PlayState::won;
  int elapsed = 0;
  while (game.mode == PlayState::won && elapsed < 10000) {
    game.updatePlayState(20);
    elapsed += 20;
    // Until the timer passes curtainClosesMillis the curtain stays open at 0. After that it grows
    // by 0.001 per millisecond, as the check after the loop expects.
    if (game.stateTimer <= PlayState::curtainClosesMillis) {
      EXPECT_EQ(game.curtain, 0) << elapsed;
    }
  }
  EXPECT_EQ(game.mode, PlayState::nextLevel);
  EXPECT_GE(elapsed, PlayState::wonMillis);
  // 6000 ms in 20 ms steps is 300 updates, and the 40 ms allows for the last step or two.
  EXPECT_LE(elapsed, PlayState::wonMillis + 40);
  EXPECT_NEAR(game.curtain, 0.001 * (PlayState::wonMillis - PlayState::curtainClosesMillis), 0.05);
  // The next level reopens the curtain.
  game.mode = PlayState::playing;
  FakeTank* enemy = new FakeTank;
  enemy->role = 1;
  game.activeNodes.add(enemy);
  // Back in play with an enemy present, the curtain opens again. 100 updates of 20 ms put a limit
  // on the wait.
  for (int i = 0; i < 100 && game.curtain > 0; ++i) game.updatePlayState(20);
  EXPECT_LE(game.curtain, 0);
}

/// The pause menu with a tank in play and an active window.
class PauseMenu : public testing::Test {
 protected:
  void SetUp() override {
    tank = new FakeTank;
    game.activeNodes.add(tank);
    game.controlled = tank;
    FakeTank* enemy = new FakeTank;
    enemy->role = 1;
    game.activeNodes.add(enemy);
    game.forceWindowActive = true;
    game.frameMillis = 16;
  }
  void hold(int key, bool down = true) { game.receiver.keys[key] = down; }
  /// One frame's worth of sub-steps of the control step (16 ms: a whole sub-step and 6 ms).
  void frame() {
    // Arguments are in time units, scaled by timeScale. 16 ms is a 10 ms sub-step plus 6 ms, and
    // while paused (timeScale 0) both arguments are zero.
    game.controlStep(game.timeScale * subStepMillis / millisPerTimeUnit);
    game.controlStep(game.timeScale * 6 / millisPerTimeUnit);
  }
  WorldFixture world;
  FakeTank* tank = nullptr;
};

TEST_F(PauseMenu, EscapeOpensOnResumeAndPOpensWithoutPicture) {
  hold(0x1B);
  frame();
  EXPECT_TRUE(game.paused);
  // The menu still reads keys while timeScale is 0, as the space press below shows.
  EXPECT_EQ(game.timeScale, 0);
  EXPECT_EQ(game.pauseSelection, PauseEntry::resume);
  hold(0x1B, false);
  hold(0x20);
  frame();
  EXPECT_FALSE(game.paused);
  EXPECT_EQ(game.timeScale, 1);
  EXPECT_EQ(game.mode, PlayState::playing) << "Resume only resumes";
  hold(0x20, false);

  // P pauses without the menu picture, so no entry is selected.
  hold(0x50);
  frame();
  EXPECT_TRUE(game.paused);
  EXPECT_EQ(game.pauseSelection, PauseEntry::none);
}

TEST_F(PauseMenu, SelectionWrapsAndMovesOncePerSecond) {
  hold(0x1B);
  frame();
  hold(0x1B, false);
  hold(0x28);  // down arrow, held
  int frames = 0;
  std::vector<std::pair<int, int>> changes;  // (frame, selection)
  int last = game.pauseSelection;
  for (frames = 0; frames < 200; ++frames) {
    frame();
    if (game.pauseSelection != last) changes.push_back({frames, game.pauseSelection});
    last = game.pauseSelection;
  }
  ASSERT_GE(changes.size(), 3u);
  EXPECT_EQ(changes[0].second, PauseEntry::restart);
  EXPECT_EQ(changes[1].second, PauseEntry::quitToTitle);
  EXPECT_EQ(changes[2].second, PauseEntry::resume) << "wraps from the last entry to the first";
  // The cooldown falls by the frame time once per sub-step: 1000 ms in about 31 frames of two.
  const int gap = changes[1].first - changes[0].first;
  EXPECT_GE(gap, 31);
  EXPECT_LE(gap, 33);
  hold(0x28, false);

  hold(0x26);  // up arrow wraps the other way
  // Clearing the cooldown lets the up press act on this very frame.
  game.pauseCooldown = 0;
  game.pauseSelection = PauseEntry::resume;
  frame();
  // Up from the first entry wraps to the last.
  EXPECT_EQ(game.pauseSelection, PauseEntry::quitToTitle);
}

TEST_F(PauseMenu, ConfirmingRestartOrQuitSetsTheState) {
  const struct {
    int selection, mode;
  } cases[] = {{PauseEntry::resume, PlayState::playing},
               {PauseEntry::restart, PlayState::restart},
               {PauseEntry::quitToTitle, PlayState::quitToTitle}};
  for (const auto& c : cases) {
    game.mode = PlayState::playing;
    game.paused = true;
    game.timeScale = 0;
    game.pauseSelection = c.selection;
    // Enter confirms the entry, as space did in the first test.
    hold(0x0D);
    frame();
    hold(0x0D, false);
    EXPECT_EQ(game.mode, c.mode) << c.selection;
    EXPECT_FALSE(game.paused);
  }
}

TEST_F(PauseMenu, ControlsReachTheTankOnlyWhilePlayingInAnActiveWindow) {
  hold(0x57);
  hold(0x20);
  frame();
  // Both held keys reach the tank on each of the frame's two control steps.
  EXPECT_EQ(tank->forward, 2);
  EXPECT_EQ(tank->fired, 2);
  game.forceWindowActive = false;
  frame();
  EXPECT_EQ(tank->forward, 2) << "an inactive window ignores the keys";
  // With the window inactive the cursor is shown; back in an active window during play it is
  // hidden again.
  EXPECT_TRUE(game.device->getCursorControl()->isVisible());
  game.forceWindowActive = true;
  game.mode = PlayState::lost;
  // A starting velocity, so the slowing can be seen.
  tank->velocity = Vec3d(1, 1, 0);
  frame();
  EXPECT_EQ(tank->forward, 2) << "a lost level takes no controls";
  EXPECT_LT(tank->velocity.X, 1.0) << "but the tank is slowed to rest";
  EXPECT_FALSE(game.device->getCursorControl()->isVisible());
}

TEST_F(PauseMenu, MouseSteersByItsDistanceFromTheCentre) {
  game.mouseRelative.set(0.6, 0.5);
  game.controlStep(5);
  // X is 0.1 right of centre and Y is centred. Over 5 time units, 0.1 * 5 / 0.005 = 100 of
  // positive steering and none negative.
  EXPECT_NEAR(tank->steeredPositive, 0.1 * 5 / 0.005, 1e-9);
  EXPECT_EQ(tank->steeredNegative, 0);
}

}  // namespace

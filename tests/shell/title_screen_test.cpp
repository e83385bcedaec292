/*
 * Tests the title menu by driving TitleScreen one frame of input at a time and checking its
 * selection, slot name, progress flag, option fade and leave flag. The fixture puts the menu past
 * its fades with window focus forced, and press() holds a key in game.receiver.keys for exactly
 * one handleInput call. Save and level files are written into the world folder before the press
 * that reads them. Tests that start a level hook game.framePacer.afterFrame so the real play loop
 * runs inside handleInput, records the first level frame and quits back to the title.
 */
#include "shell/title_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/game.h"
#include "shell/play_state.h"
#include "tests/support/world_fixture.h"

namespace {

// Indices into game.receiver.keys; the letters 'A', 'D' and 'Q' are passed below as their
// character values.
constexpr int kReturn = 0x0D, kEscape = 0x1B, kRight = 0x27, kLeft = 0x25, kSpace = 0x20, kB = 0x42;

/// A title menu that has faded in, in a scratch game folder, with a still mouse.
class TitleMenu : public testing::Test {
 protected:
  // Reveal 0.2, option alpha 255 and forced focus are what InputWaitsForTheFadesAndTheFocus shows
  // ready() needs, so the first press is accepted; frameMillis 0 leaves menu time still unless a
  // test sets it.
  void SetUp() override {
    game.forceWindowActive = true;
    game.frameMillis = 0;
    title.reveal = 0.2;
    title.optionAlpha = 255;
  }
  // game is not a member of this fixture, so the pacer hook, timer speed and debug mode that tests
  // change would otherwise carry into later tests.
  void TearDown() override {
    game.framePacer.afterFrame = nullptr;
    game.device->getTimer()->setSpeed(1.0f);
    game.debugMode = false;
  }
  /// One frame of input with the key held.
  void press(int key) {
    game.receiver.keys[key] = true;
    title.handleInput();
    // Releasing the key after the call makes each press() a separate frame of input.
    game.receiver.keys[key] = false;
  }
  /// Plays through the real loops until the first frame of a level, then quits to the title;
  /// records the level's name and the modes it started with.
  void quitAtFirstLevelFrame() {
    // The timer runs fast while the real loops play; TearDown sets it back to 1.
    game.device->getTimer()->setSpeed(100.0f);
    game.framePacer.afterFrame = [this] {
      // Skips frames before any level is loaded and every frame after the first recorded one, so
      // started holds only the first level's name.
      if (game.currentLevel.empty() || !started.empty()) return;
      started = game.currentLevel;
      startedWithCannon = game.cannonMode;
      startedWithCount = game.levelsCompleted;
      // quitToTitle ends the level and returns control to the title, so the handleInput call that
      // began the game returns.
      game.mode = PlayState::quitToTitle;
    };
  }

  WorldFixture world;
  TitleScreen title{game};
  std::string started;
  bool startedWithCannon = false;
  // -1 marks a count that no level frame has recorded yet; an empty started means no level began.
  int startedWithCount = -1;
};

// With no slot chosen, the selection picks one of three slot pictures; with a slot, 0 is Play or
// Restart depending on progress, 1 is Continue (the X picture without progress) and 2 is Exit.
TEST_F(TitleMenu, MenuPictureFollowsSlotAndProgress) {
  const struct {
    const char* slot;
    bool progress;
    int selection;
    const char* picture;
  } cases[] = {
      {"", false, 0, "2dnImg/TitleMenuSlotA.png"},
      {"", false, 1, "2dnImg/TitleMenuSlotB.png"},
      {"", false, 2, "2dnImg/TitleMenuSlotC.png"},
      {"A", false, 0, "2dnImg/TitleMenuPlayOption.png"},
      {"A", false, 1, "2dnImg/TitleMenuContinueOptionX.png"},
      {"A", false, 2, "2dnImg/TitleMenuExitOption.png"},
      {"B", true, 0, "2dnImg/TitleMenuRestartOption.png"},
      {"B", true, 1, "2dnImg/TitleMenuContinueOption.png"},
      {"B", true, 2, "2dnImg/TitleMenuExitOption.png"},
  };
  for (const auto& c : cases) {
    game.slotName = c.slot;
    title.hasProgress = c.progress;
    title.selection = c.selection;
    EXPECT_EQ(std::string(title.menuPicture()), c.picture) << c.slot << " " << c.selection;
  }
}

// Only slot B has a save file; selections 0, 1 and 2 choose slots A, B and C, and only B reports
// progress and so highlights Continue.
TEST_F(TitleMenu, ChoosingASlotReadsItsProgress) {
  world.write("SavDat/B.kgs", "2\nTugxplOqjvjng\n1");
  const struct {
    int selection;
    const char* slot;
    bool progress;
    int highlighted;
  } cases[] = {{0, "A", false, 0}, {1, "B", true, 1}, {2, "C", false, 0}};
  for (const auto& c : cases) {
    // An empty slot name returns the menu to the slot choice before each case.
    game.slotName.clear();
    title.selection = c.selection;
    // Each accepted press fades the options to 0, so alpha is put back to 255 for ready() to
    // accept the next one.
    title.optionAlpha = 255;
    press(kReturn);
    EXPECT_EQ(game.slotName, c.slot);
    EXPECT_EQ(title.hasProgress, c.progress) << c.slot;
    EXPECT_EQ(title.selection, c.highlighted) << c.slot;  // Continue when there is progress
    EXPECT_EQ(title.optionAlpha, 0);
  }
}

// Right and 'D' move up, Left, 'A' and 'Q' move down; selection stops at 0 and 2, and a refused
// move leaves the option alpha at 255.
TEST_F(TitleMenu, MovesStopAtTheEndsAndRestartTheFade) {
  const struct {
    int from, key, to;
    bool faded;  // the move was accepted: the menu picture fades in again
  } cases[] = {{0, kRight, 1, true}, {1, kRight, 2, true}, {2, kRight, 2, false},
               {2, 'D', 2, false},   {1, 'D', 2, true},    {2, kLeft, 1, true},
               {0, kLeft, 0, false}, {1, 'A', 0, true},    {1, 'Q', 0, true}};
  for (const auto& c : cases) {
    title.selection = c.from;
    title.optionAlpha = 255;
    press(c.key);
    EXPECT_EQ(title.selection, c.to) << c.from << " key " << c.key;
    EXPECT_EQ(title.optionAlpha == 0, c.faded) << c.from << " key " << c.key;
  }
  // The mouse moved right since the last frame.
  title.selection = 0;
  // A horizontal mouse delta of 0.7 moves the selection one step, like Right.
  game.mouseRelative.X = 0.7;
  title.handleInput();
  EXPECT_EQ(title.selection, 1);
}

TEST_F(TitleMenu, EscapeStepsBackWithACooldownThenLeaves) {
  game.slotName = "A";
  title.selection = 2;
  // With a slot chosen, the first Escape clears it, goes back to the first option and arms the
  // 1000 ms cooldown instead of leaving.
  press(kEscape);
  EXPECT_EQ(game.slotName, "");
  EXPECT_EQ(title.selection, 0);
  EXPECT_EQ(title.escapeCooldown, 1000);
  EXPECT_FALSE(title.leave);
  // Held on, Escape waits out 1000 ms of menu time before it ends the program.
  game.frameMillis = 400;
  // At 400 ms per frame the three held frames do not end the program; only the fourth press does.
  for (int frame = 0; frame < 3; ++frame) {
    press(kEscape);
    EXPECT_FALSE(title.leave) << frame;
  }
  press(kEscape);
  EXPECT_TRUE(title.leave);
}

TEST_F(TitleMenu, ContinueWithoutProgressDoesNothing) {
  world.write("LvlDat/1.kgl", "0\n0\nEND");
  game.slotName = "A";
  title.selection = 1;
  quitAtFirstLevelFrame();
  press(kReturn);
  // Continue is refused without progress: no level starts, the slot stays chosen and the options
  // do not fade again.
  EXPECT_EQ(started, "");
  EXPECT_EQ(game.slotName, "A");
  EXPECT_FALSE(title.leave);
  EXPECT_EQ(title.optionAlpha, 255);
}

TEST_F(TitleMenu, BSwitchesDebugModeOn) {
  press(kB);
  EXPECT_TRUE(game.debugMode);
}

TEST_F(TitleMenu, RestartPlaysLevelOneWithTheModesReset) {
  world.write("SavDat/A.kgs", "2\nQARVO\n3");
  world.write("LvlDat/1.kgl", "0\n0\n2");
  press(kReturn);  // slot A: progress, so Continue is highlighted and the cannon is on
  ASSERT_TRUE(title.hasProgress);
  ASSERT_TRUE(game.cannonMode);
  // Restart is option 0 once a slot with progress is chosen.
  title.selection = 0;
  title.optionAlpha = 255;
  quitAtFirstLevelFrame();
  game.receiver.keys[kSpace] = true;  // starts the game and cuts the controls short
  title.handleInput();
  game.receiver.keys[kSpace] = false;
  // Restart starts level 1 with the cannon off and the completed count at 0, whatever the save
  // held.
  EXPECT_EQ(started, "1");
  EXPECT_FALSE(startedWithCannon);
  EXPECT_EQ(startedWithCount, 0);
  // Back at the title: the fades start again and the slot (unchanged by level 1) is read.
  EXPECT_EQ(title.titleAlpha, 0);
  EXPECT_EQ(title.reveal, 0);
  EXPECT_TRUE(title.hasProgress);
  EXPECT_EQ(title.selection, 1);
}

// Choosing slot B at selection 1 keeps Continue highlighted; the second Return starts the saved
// level with the saved cannon mode and count.
TEST_F(TitleMenu, ContinuePlaysTheSlotsLevelKeepingItsMode) {
  world.write("SavDat/B.kgs", "2\nQARVO\n4");
  world.write("LvlDat/2.kgl", "0\n0\nEND");
  title.selection = 1;
  press(kReturn);
  ASSERT_EQ(title.selection, 1);
  title.optionAlpha = 255;
  quitAtFirstLevelFrame();
  press(kReturn);
  EXPECT_EQ(started, "2");
  EXPECT_TRUE(startedWithCannon);
  EXPECT_EQ(startedWithCount, 4);
}

TEST_F(TitleMenu, ExitLeaves) {
  game.slotName = "C";
  title.selection = 2;
  // Space confirms like Return; on Exit it sets leave.
  press(kSpace);
  EXPECT_TRUE(title.leave);
}

// ready() needs all three: reveal at 0.2, option alpha at 255 and focus; a reveal of 0.1 or an
// alpha of 200 is not enough.
TEST_F(TitleMenu, InputWaitsForTheFadesAndTheFocus) {
  const struct {
    double reveal, optionAlpha;
    bool focus, ready;
  } cases[] = {
      {0.2, 255, true, true}, {0.1, 255, true, false}, {0.2, 200, true, false}, {0.2, 255, false, false}};
  for (const auto& c : cases) {
    title.reveal = c.reveal;
    title.optionAlpha = c.optionAlpha;
    game.forceWindowActive = c.focus;
    EXPECT_EQ(title.ready(), c.ready) << c.reveal << " " << c.optionAlpha << " " << c.focus;
  }
}

TEST_F(TitleMenu, FadesRunOneAfterAnother) {
  // A new screen, since SetUp has already moved the fixture's title past its fades.
  TitleScreen fresh(game);
  const struct {
    int millis;
    double titleAlpha, reveal, optionAlpha;
  } frames[] = {{1000, 50, 0, 0},    {5000, 255, 0, 0},   {1000, 255, 0.1, 0},
                {1500, 255, 0.2, 0}, {100, 255, 0.2, 40}, {1000, 255, 0.2, 255}};
  for (const auto& f : frames) {
    fresh.fade(f.millis);
    EXPECT_NEAR(fresh.titleAlpha, f.titleAlpha, 1e-9);
    EXPECT_NEAR(fresh.reveal, f.reveal, 1e-9);
    EXPECT_NEAR(fresh.optionAlpha, f.optionAlpha, 1e-9);
  }
}

}  // namespace

#include "shell/story_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/game.h"
#include "tests/support/world_fixture.h"

namespace {

/// One picture expected at one clock value on a 640 x 480 screen.
struct Due {
  double c;
  std::string file;
  double brightness;
  int x, y;
};

void expectPictures(const std::vector<ScreenPicture>& got, const std::vector<Due>& want, double c) {
  ASSERT_EQ(got.size(), want.size()) << "at c = " << c;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].file, want[i].file) << "at c = " << c;
    EXPECT_NEAR(got[i].brightness, want[i].brightness, 1e-9) << want[i].file << " at c = " << c;
    EXPECT_EQ(got[i].x, want[i].x) << want[i].file << " at c = " << c;
    EXPECT_EQ(got[i].y, want[i].y) << want[i].file << " at c = " << c;
  }
}

/// Every row of a schedule: the pictures due at its clock value, in drawing order.
void checkSchedule(const std::vector<std::vector<Due>>& rows,
                   std::vector<ScreenPicture> (*pictures)(double, irr::s32, irr::s32)) {
  for (const std::vector<Due>& row : rows) expectPictures(pictures(row[0].c, 640, 480), row, row[0].c);
}

const char* const kCrawl = "2dnImg/TextCrawl.png";

TEST(StoryScreens, IntroSchedule) {
  // A row with an empty file name means nothing is due then.
  const std::vector<std::vector<Due>> rows = {
      {{-5500, "2dnImg/LumenforgeLogo.png", 250, 0, 90}},
      {{-3000, "2dnImg/LumenforgeLogo.png", 255, 0, 90}},
      {{-500, "2dnImg/LumenforgeLogo.png", 127.5, 0, 90}},
      {{1500, "2dnImg/FrontCredit.png", 127.5, 120, 190}},
      {{3000, "2dnImg/FrontCredit.png", 255, 120, 190}},
      {{5500, "2dnImg/FrontCredit.png", 127.5, 120, 190}, {5500, kCrawl, 255, 0, 467}},
      {{15500, "2dnImg/GeneralAl.png", 75, 0, 0}, {15500, kCrawl, 255, 0, 217}},
      {{30500, "2dnImg/GeneralAl.png", 75, 0, 0}, {30500, kCrawl, 255, 0, -157}},
      {{40000, "2dnImg/PilotShot.png", 150, 0, 0}, {40000, kCrawl, 255, 0, -395}},
      {{61500, kCrawl, 255, 0, -932}},
      {{64500, "2dnImg/TankShot.png", 75, 0, 0}, {64500, kCrawl, 255, 0, -1007}},
      {{105500, kCrawl, 127.5, 0, -2032}},
  };
  checkSchedule(rows, introPictures);
  // Between the logo and the front credit the screen is black.
  EXPECT_TRUE(introPictures(500, 640, 480).empty());
}

TEST(StoryScreens, ControlsSchedule) {
  const std::vector<std::vector<Due>> rows = {
      {{500, "2dnImg/Controls.png", 127.5, 20, 40}},  {{5000, "2dnImg/Controls.png", 255, 20, 40}},
      {{9500, "2dnImg/Controls.png", 127.5, 20, 40}}, {{10500, "2dnImg/Controls2.png", 127.5, 20, 40}},
      {{15000, "2dnImg/Controls2.png", 255, 20, 40}}, {{19500, "2dnImg/Controls2.png", 127.5, 20, 40}},
  };
  checkSchedule(rows, controlsPictures);
}

std::vector<ScreenPicture> endingWithoutCannon(double c, irr::s32 w, irr::s32 h) {
  return endingPictures(c, w, h, false);
}

TEST(StoryScreens, EndingSchedule) {
  const char* message = "2dnImg/IncomingMessage.png";
  const std::vector<std::vector<Due>> rows = {
      {{2250, message, 127.5, 135, 180}},
      {{2750, message, 255, 135, 180}},
      {{3250, message, 127.5, 135, 180}},
      {{3750, message, 0, 135, 180}},
      {{4250, message, 127.5, 135, 180}},
      // Where the message and the crawl overlap both are drawn, the message first.
      {{5250, message, 127.5, 135, 180}, {5250, "2dnImg/EpilogueCrawl.png", 255, 0, 473}},
      {{54500, "2dnImg/EpilogueCrawl.png", 127.5, 0, -906}},
      {{58500, "2dnImg/TheEnd.png", 127.5, 120, 140}},
      {{70000, "2dnImg/Credits.png", 255, 0, 340}},
      {{117500, "2dnImg/Credits.png", 127.5, 0, -990}},
      {{121500, "2dnImg/Unlock1.png", 255, 0, 140}},
      {{129500, "2dnImg/Unlock1.png", 127.5, 0, 140}},
  };
  checkSchedule(rows, endingWithoutCannon);
  EXPECT_TRUE(endingPictures(57500, 640, 480, false).empty());
  // With the cannon already on, finishing swaps it for the pig: the other notice.
  EXPECT_EQ(std::string(endingPictures(121500, 640, 480, true)[0].file), "2dnImg/Unlock2.png");
}

/// The story screens run on the null driver with a fast clock.
class StoryScreenRun : public testing::Test {
 protected:
  void SetUp() override { game.device->getTimer()->setSpeed(20.0f); }
  void TearDown() override { game.device->getTimer()->setSpeed(1.0f); }
  /// Game milliseconds the call took.
  template <typename Screen>
  irr::u32 timed(Screen screen) {
    const irr::u32 start = game.device->getTimer()->getTime();
    screen();
    return game.device->getTimer()->getTime() - start;
  }
  WorldFixture world;
};

TEST_F(StoryScreenRun, SkipKeysCutTheControlsShortButLetThemFade) {
  // Untouched, the two pictures last 20000 clock ms at 1.2 per game ms.
  const irr::u32 full = timed([] { game.playControls(); });
  EXPECT_GE(full, 16600u);
  // Held, each picture still fades in (1000) and out (1000): about 4000 clock ms.
  for (int key : {0x20, 0x0D, 0x1B}) {
    game.receiver.keys[key] = true;
    const irr::u32 skipped = timed([] { game.playControls(); });
    game.receiver.keys[key] = false;
    EXPECT_GE(skipped, 3300u) << key;
    EXPECT_LT(skipped, 10000u) << key;  // far below the full 16667, even on a loaded machine
  }
  EXPECT_FALSE(game.quitRequested);
}

TEST_F(StoryScreenRun, SkipKeysEndTheIntroAtOnce) {
  for (int key : {0x20, 0x0D, 0x1B}) {
    game.receiver.keys[key] = true;
    EXPECT_LT(timed([] { game.playIntro(); }), 1000u) << key;
    game.receiver.keys[key] = false;
  }
  EXPECT_FALSE(game.quitRequested);
  EXPECT_EQ(game.music, nullptr);
}

TEST_F(StoryScreenRun, EndingsAlternateTheHiddenModesAndRestartTheSlot) {
  game.slotName = "C";
  game.currentLevel = "boss";
  game.levelsCompleted = 7;
  game.receiver.keys[0x20] = true;  // skipping still switches the mode and writes the slot
  const struct {
    bool cannon, pig;
    const char* slot;
  } endings[] = {
      {true, false, "1\nQARVO\n7"}, {false, true, "1\nBrambleHoot\n7"}, {true, false, "1\nQARVO\n7"}};
  for (const auto& after : endings) {
    game.playEnding();
    EXPECT_EQ(game.cannonMode, after.cannon);
    EXPECT_EQ(game.pigMode, after.pig);
    EXPECT_EQ(game.currentLevel, "1");
    EXPECT_EQ(world.read("SavDat/C.kgs"), after.slot);
  }
  game.receiver.keys[0x20] = false;
}

}  // namespace

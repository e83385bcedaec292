/*
 * Tests game.readSaveSlot and game.writeSaveSlot on SavDat/<name>.kgs files. Each file has three
 * lines: the level name, a mode code, and the count of completed levels. Reading returns the level
 * name, turns on pigMode or cannonMode when the code matches one of theirs, and never turns a mode
 * off. Writing puts the pig code ahead of the cannon code, and the checks on .tmp show it uses a
 * temporary file next to the target.
 */
#include <gtest/gtest.h>

#include "shell/game.h"
#include "tests/support/world_fixture.h"

namespace {

// contents is null when the case has no file at all. The Before flags are the mode state going in;
// the remaining fields are the expected results.
struct ReadCase {
  const char* name;
  const char* contents;  // nullptr: no file
  bool pigBefore, cannonBefore;
  const char* level;
  bool pig, cannon;
  int completed;
};

// Count rules: text reads as 0, -2.9 truncates to -2, and 1e300 clamps to the largest int. An
// empty or missing file returns "" and leaves the count at its preset 99, while a file with only a
// name line sets the count to 0.
const ReadCase kReadCases[] = {
    {"NeitherMode", "1\nTugxplOqjvjng\n0", false, false, "1", false, false, 0},
    {"PigCode", "boss\nBrambleHoot\n7", false, false, "boss", true, false, 7},
    {"CannonCode", "3\nQARVO\n2", false, false, "3", false, true, 2},
    {"ReadingNeverClearsAMode", "3\nQARVO\n2", true, false, "3", true, true, 2},
    {"UnknownCodeMeansNeither", "2\nqarvo\n4", false, false, "2", false, false, 4},
    {"OnlyAName", "5", false, false, "5", false, false, 0},
    {"NonNumericCount", "5\nTugxplOqjvjng\nmany", false, false, "5", false, false, 0},
    {"CountTruncatedTowardZero", "5\nTugxplOqjvjng\n-2.9", false, false, "5", false, false, -2},
    {"HugeCountIsClamped", "5\nTugxplOqjvjng\n1e300", false, false, "5", false, false, 2147483647},
    {"CrLf", "4\r\nQARVO\r\n3\r\n", false, false, "4", false, true, 3},
    {"EmptyFile", "", false, false, "", false, false, 99},
    {"MissingFile", nullptr, false, false, "", false, false, 99},
};

class SaveSlotRead : public testing::TestWithParam<ReadCase> {};

// levelsCompleted is preset to 99 so a case can tell "left alone" apart from "read as 0".
TEST_P(SaveSlotRead, GivesLevelModesAndCount) {
  WorldFixture world;
  const ReadCase& c = GetParam();
  if (c.contents) world.write("SavDat/A.kgs", c.contents);
  game.pigMode = c.pigBefore;
  game.cannonMode = c.cannonBefore;
  game.levelsCompleted = 99;  // left alone when there is nothing to read
  EXPECT_EQ(game.readSaveSlot("A"), c.level);
  EXPECT_EQ(game.pigMode, c.pig);
  EXPECT_EQ(game.cannonMode, c.cannon);
  EXPECT_EQ(game.levelsCompleted, c.completed);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveSlotRead, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// When both modes are on, the pig code is written. An empty level name still produces three lines,
// with an empty first line.
TEST(SaveSlotWrite, WritesThreeLinesWithThePigCodeWinning) {
  const struct {
    bool pig, cannon;
    const char* level;
    int completed;
    const char* expected;
  } cases[] = {
      {false, false, "2", 1, "2\nTugxplOqjvjng\n1"},
      {false, true, "boss", 12, "boss\nQARVO\n12"},
      {true, true, "1", 0, "1\nBrambleHoot\n0"},
      {false, false, "", 0, "\nTugxplOqjvjng\n0"},
  };
  for (const auto& c : cases) {
    WorldFixture world;
    game.pigMode = c.pig;
    game.cannonMode = c.cannon;
    game.currentLevel = c.level;
    game.levelsCompleted = c.completed;
    game.writeSaveSlot("B");
    EXPECT_EQ(world.read("SavDat/B.kgs"), c.expected);
    EXPECT_FALSE(world.exists("SavDat/B.kgs.tmp"));
  }
}

// A slot written with an empty level name reads back as "", the same result as a missing slot.
TEST(SaveSlotWrite, EmptyNameReadsBackAsNoProgress) {
  WorldFixture world;
  game.currentLevel = "";
  game.writeSaveSlot("C");
  EXPECT_EQ(game.readSaveSlot("C"), "");
}

// With SavDat removed, the write fails without recreating the folder.
TEST(SaveSlotWrite, MissingFolderIsNotCreated) {
  WorldFixture world;
  rmdir((world.path() + "/SavDat").c_str());
  game.currentLevel = "2";
  game.writeSaveSlot("A");
  EXPECT_FALSE(world.exists("SavDat"));
}

// A directory at the .tmp path blocks the write, so the previous save stays byte for byte.
TEST(SaveSlotWrite, FailedWriteKeepsThePreviousSave) {
  WorldFixture world;
  world.write("SavDat/A.kgs", "boss\nQARVO\n9");
  mkdir((world.path() + "/SavDat/A.kgs.tmp").c_str(), 0755);
  game.currentLevel = "1";
  game.writeSaveSlot("A");
  EXPECT_EQ(world.read("SavDat/A.kgs"), "boss\nQARVO\n9");
}

}  // namespace

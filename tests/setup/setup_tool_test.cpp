#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/setup/setup_process.h"

namespace {

// The whole dialogue for the answers a, d, n, y, n, y, y, as a player piping answers sees it.
const char kTranscript[] =
    "-----\n"
    "DUSTRUNNER\n"
    "-----\n"
    "Setup utility\n"
    "\n"
    "Welcome to the DUSTRUNNER setup utility!  No expense has been spared\n"
    "to bring you the most cutting edge console application known to man.\n"
    "\n"
    "Please select video driver:\n"
    " (a) OpenGL\n"
    " (b) Direct3D 9\n"
    " (c) Direct3D 8\n"
    "\n"
    "\n"
    "You have selected: OpenGL.  Nice choice!\n"
    "\n"
    "Now, select a resolution:\n"
    " (a) 640x480\n"
    " (b) 800x600\n"
    " (c) 1024x600\n"
    " (d) 1024x768\n"
    " (e) 1280x720\n"
    " (f) 1280x768\n"
    " (g) 1360x768\n"
    " The higher the resolution, the better computer you'll need.\n"
    "\n"
    "\n"
    "You have selected: 1024x768.  Not bad...\n"
    "\n"
    "Antialiasing on? The game will be slower (but prettier) with this turned on.\n"
    " (y/n)\n"
    "\n"
    "\n"
    "Antialiasing off.  Say, do you like Lego?\n"
    "\n"
    "Shadows on? The game will run slower with shadows turned on.\n"
    " (y/n)\n"
    "\n"
    "Shadows on.  You are likely to be eaten by a Grue.\n"
    "\n"
    "Run in fullscreen mode?\n"
    " (y/n)\n"
    "\n"
    "Fullscreen off.  Playing at work, are we?\n"
    "\n"
    "Play music?\n"
    " (y/n)\n"
    "\n"
    "Music On.  Rock on!\n"
    "\n"
    "All options set.\n"
    "Well done, you have won the setup utility!\n"
    "\n"
    "Save settings?\n"
    " (y/n)\n"
    "Saving...\n";

const char kExistingConfig[] = "DriverType: Direct3D9\nWindowSize: 800x600\n";

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(SetupTool, PrintsTheWholeDialogueAndSavesTheChosenLines) {
  ScratchFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const SetupRun run = runSetup(folder.path(), "a\nd\nn\ny\nn\ny\ny\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, kTranscript);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(
      readWholeFile(folder.file("Config.txt")),
      "DriverType: OpenGL\nWindowSize: 1024x768\nAntiAlias: Off\nShadows: On\nFullScreen: Off\nMusic: On");
}

struct SavedCase {
  const char* input;
  const char* config;
};

TEST(SetupTool, WritesExactlyTheSixLinesOfTheAnswers) {
  const SavedCase cases[] = {
      // Answers may share a line, and blanks and line ends between them are skipped.
      {"adnynyy",
       "DriverType: OpenGL\nWindowSize: 1024x768\nAntiAlias: Off\nShadows: On\nFullScreen: Off\nMusic: On"},
      {"b a y y y n y\n",
       "DriverType: Direct3D9\nWindowSize: 640x480\nAntiAlias: On\nShadows: On\nFullScreen: On\nMusic: Off"},
      {"\n\n  c\tg\r\nn\nn\ny\nn\ny",
       "DriverType: Direct3D8\nWindowSize: 1360x768\nAntiAlias: Off\nShadows: Off\nFullScreen: On\nMusic: "
       "Off"},
      {"ce\nyn\nny\ny and more text after the last answer",
       "DriverType: Direct3D8\nWindowSize: 1280x720\nAntiAlias: On\nShadows: Off\nFullScreen: Off\nMusic: "
       "On"},
  };
  for (const SavedCase& c : cases) {
    SCOPED_TRACE(c.input);
    ScratchFolder folder;
    ASSERT_FALSE(folder.path().empty());
    // An older, longer file is replaced whole, not overwritten in part.
    writeWholeFile(folder.file("Config.txt"), std::string(kExistingConfig) + std::string(300, 'x') + "\n");
    const SetupRun run = runSetup(folder.path(), c.input);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(contains(run.out, "Save settings?\n (y/n)\nSaving...\n"));
    EXPECT_EQ(readWholeFile(folder.file("Config.txt")), c.config);
  }
}

struct UnsavedCase {
  const char* input;
  int exitCode;
};

TEST(SetupTool, RefusedOrMissingAnswersLeaveTheFileAlone) {
  const UnsavedCase cases[] = {
      // "y" answers the window size, which offers a to g.
      {"ay\n", 1},
      // Only lower-case letters are accepted, at every question.
      {"A\n", 1},
      {"aD\n", 1},
      {"adnynY", 1},
      // Letters and digits that a question does not offer.
      {"d\n", 1},
      {"a 4", 1},
      {"adq", 1},
      {"adnyx", 1},
      // End of input while an answer is awaited.
      {"", 1},
      {"adny\n", 1},
      // At "Save settings?" anything but "y" (end of input included) ends without saving.
      {"adnyny\n", 0},
      {"adnynyn\n", 0},
      {"adnynyY\n", 0},
  };
  for (const UnsavedCase& c : cases) {
    SCOPED_TRACE(std::string("input \"") + c.input + "\"");
    ScratchFolder folder;
    ASSERT_FALSE(folder.path().empty());
    writeWholeFile(folder.file("Config.txt"), kExistingConfig);
    const SetupRun run = runSetup(folder.path(), c.input);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_FALSE(contains(run.out, "Saving..."));
    EXPECT_EQ(readWholeFile(folder.file("Config.txt")), kExistingConfig);
  }
}

TEST(SetupTool, AnUnwritableFileStillEndsTheDialogueNormally) {
  ScratchFolder folder;
  ASSERT_FALSE(folder.path().empty());
  // A folder named Config.txt cannot be opened for writing even by root, who ignores the
  // read-only folder around it.
  ASSERT_EQ(mkdir(folder.file("Config.txt").c_str(), 0700), 0);
  ASSERT_EQ(chmod(folder.path().c_str(), 0555), 0);
  const SetupRun run = runSetup(folder.path(), "adnynyy");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, kTranscript);
  EXPECT_TRUE(contains(run.err, "Could not write Config.txt")) << run.err;
  struct stat info {};
  ASSERT_EQ(stat(folder.file("Config.txt").c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
}

TEST(SetupTool, SavesBesideALeftoverTemporaryAndNeverThroughALink) {
  ScratchFolder folder;
  ASSERT_FALSE(folder.path().empty());
  // A run stopped while saving left its temporary file; the next save replaces it and the
  // game, which only reads Config.txt, never sees it.
  writeWholeFile(folder.file("Config.txt.tmp"), "DriverType: Direct3D8\nWindowSize: 64");
  // A Config.txt that is a link is replaced by the player's own file; what it pointed at stays.
  writeWholeFile(folder.file("elsewhere.txt"), kExistingConfig);
  ASSERT_EQ(symlink("elsewhere.txt", folder.file("Config.txt").c_str()), 0);
  const SetupRun run = runSetup(folder.path(), "adnynyy");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(
      readWholeFile(folder.file("Config.txt")),
      "DriverType: OpenGL\nWindowSize: 1024x768\nAntiAlias: Off\nShadows: On\nFullScreen: Off\nMusic: On");
  EXPECT_EQ(readWholeFile(folder.file("elsewhere.txt")), kExistingConfig);
  bool leftover = true;
  readWholeFile(folder.file("Config.txt.tmp"), &leftover);
  EXPECT_FALSE(leftover);
}

TEST(SetupTool, ColoursAndTitlesOnlyARealTerminal) {
  ScratchFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const SetupRun run = runSetup(folder.path(), "adnynyn", /*terminal=*/true);
  EXPECT_EQ(run.exitCode, 0);
  const std::string title = "\033]0;DustrunnerSetup\007";
  const std::string green = "\033[92m";
  const size_t banner = run.out.find("-----\r\nDUSTRUNNER\r\n");
  ASSERT_NE(banner, std::string::npos) << run.out;
  EXPECT_LT(run.out.find(title), banner);
  EXPECT_LT(run.out.find(green), banner);
  // The player's shell gets its own colours back.
  const std::string reset = "\033[0m";
  const size_t lastReset = run.out.rfind(reset);
  ASSERT_NE(lastReset, std::string::npos);
  EXPECT_GT(lastReset, run.out.find("Save settings?"));

  // Piped, the same run is plain text.
  const SetupRun piped = runSetup(folder.path(), "adnynyn");
  EXPECT_FALSE(contains(piped.out, "\033"));
}

}  // namespace

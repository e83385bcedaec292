/*
 * Checks the setup program and the game's configuration reader against each other. Each case runs
 * DustrunnerSetup in its own scratch folder with one player's answers. It then calls
 * game.readConfig from that folder and compares the creation parameters and game.musicOn with what
 * those answers chose.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "shell/game.h"
#include "tests/setup/setup_process.h"

namespace {

/// Runs the game's configuration reader in another folder and comes back.
irr::SIrrlichtCreationParameters readConfigIn(const std::string& folder) {
  // readConfig reads from the working folder, so the run moves there and then returns, leaving
  // later tests where they began.
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  const irr::SIrrlichtCreationParameters params = game.readConfig();
  std::filesystem::current_path(home);
  return params;
}

// Six answer letters in question order (driver, resolution, antialiasing, shadows, fullscreen,
// music) and the settings they must give.
struct Chosen {
  const char* answers;
  irr::video::E_DRIVER_TYPE driver;
  irr::u32 width, height;
  bool antiAlias, shadows, fullScreen, music;
};

TEST(SetupRoundTrip, TheGameReadsWhatThePlayerChose) {
  using namespace irr::video;
  // Every letter of every question appears at least once.
  const Chosen cases[] = {
      {"aaynyn", EDT_OPENGL, 640, 480, true, false, true, false},
      {"bbnyny", EDT_DIRECT3D9, 800, 600, false, true, false, true},
      {"ccyyyy", EDT_DIRECT3D8, 1024, 600, true, true, true, true},
      {"adnnnn", EDT_OPENGL, 1024, 768, false, false, false, false},
      {"beynny", EDT_DIRECT3D9, 1280, 720, true, false, false, true},
      {"cfnyyn", EDT_DIRECT3D8, 1280, 768, false, true, true, false},
      {"agyyny", EDT_OPENGL, 1360, 768, true, true, false, true},
  };
  const bool musicBefore = game.musicOn;
  for (const Chosen& c : cases) {
    SCOPED_TRACE(c.answers);
    ScratchFolder folder;
    ASSERT_FALSE(folder.path().empty());
    // The added "y" answers "Save settings?", so Config.txt is written before it is read back.
    ASSERT_EQ(runSetup(folder.path(), std::string(c.answers) + "y").exitCode, 0);
    // Start from the opposite so a reader that never touches the flag cannot pass.
    game.musicOn = !c.music;
    const irr::SIrrlichtCreationParameters params = readConfigIn(folder.path());
    EXPECT_EQ(params.DriverType, c.driver);
    EXPECT_EQ(params.WindowSize.Width, c.width);
    EXPECT_EQ(params.WindowSize.Height, c.height);
    EXPECT_EQ(params.AntiAlias != 0, c.antiAlias);
    EXPECT_EQ(params.Stencilbuffer, c.shadows);
    EXPECT_EQ(params.Fullscreen, c.fullScreen);
    EXPECT_EQ(game.musicOn, c.music);
  }
  game.musicOn = musicBefore;
}

}  // namespace

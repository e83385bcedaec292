#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "shell/game.h"
#include "tests/support/scratch_dir.h"

using irr::video::E_DRIVER_TYPE;
using namespace irr::video;

namespace {

struct Expected {
  E_DRIVER_TYPE driver;
  unsigned width, height;
  bool antiAlias, stencil, fullscreen, music;
};

struct ConfigCase {
  const char* name;
  std::string contents;
  Expected expected;
};

// What a file with no usable lines gives: OpenGL at 640x480, every option off and music on.
const Expected kDefaults{EDT_OPENGL, 640, 480, false, false, false, true};

// Each accepted line, misplaced lines, blank, short and CR LF files.
const ConfigCase kCases[] = {
    {"Empty", "", kDefaults},
    {"OnlyDirect3D9", "DriverType: Direct3D9", {EDT_DIRECT3D9, 640, 480, false, false, false, true}},
    {"Direct3D8", "DriverType: Direct3D8\n", {EDT_DIRECT3D8, 640, 480, false, false, false, true}},
    {"AllOn",
     "DriverType: OpenGL\nWindowSize: 1360x768\nAntiAlias: On\nShadows: On\nFullScreen: On\nMusic: On",
     {EDT_OPENGL, 1360, 768, true, true, true, true}},
    {"AllOffCrLf",
     "DriverType: Direct3D9\r\nWindowSize: 800x600\r\nAntiAlias: Off\r\nShadows: Off\r\nFullScreen: Off\r\n"
     "Music: Off\r\n",
     {EDT_DIRECT3D9, 800, 600, false, false, false, false}},
    {"SizeOnFirstLineIsNotASize",
     "WindowSize: 1024x600\nWindowSize: 1024x768",
     {EDT_OPENGL, 1024, 768, false, false, false, true}},
    {"LowerCaseSizeRefused", "DriverType: OpenGL\nwindowsize: 800x600", kDefaults},
    {"BlankFirstLineStillCounts",
     "\nWindowSize: 1280x720\nAntiAlias: On",
     {EDT_OPENGL, 1280, 720, true, false, false, true}},
    {"MisspeltLineKeepsOthersInPlace",
     "DriverType: OpenGL\nWindowSize: 1024x600\nAntiAlias: Yes\nShadows: On",
     {EDT_OPENGL, 1024, 600, false, true, false, true}},
    {"LinesAfterTheSixthIgnored",
     "DriverType: OpenGL\nWindowSize: 1280x768\nAntiAlias: Off\nShadows: Off\nFullScreen: Off\nMusic: On\n"
     "Music: Off\nFullScreen: On",
     {EDT_OPENGL, 1280, 768, false, false, false, true}},
    {"MusicOffOnLineSix", "\n\n\n\n\nMusic: Off", {EDT_OPENGL, 640, 480, false, false, false, false}},
    {"MusicOnAnotherLineIgnored", "Music: Off\nMusic: Off", kDefaults},
    {"TrailingSpaceRefused", "DriverType: Direct3D9 ", kDefaults},
    {"BinaryJunk",
     std::string("\x00\xff\xfe\x01garbage\n\x7f\x80", 14) + "\nAntiAlias: On",
     {EDT_OPENGL, 640, 480, true, false, false, true}},
};

class ConfigReader : public testing::TestWithParam<ConfigCase> {};

// Checks the six file-driven settings, with music read from the game rather than from the returned
// parameters, plus the fields readConfig fills the same way whatever the file holds.
void expectSettings(const irr::SIrrlichtCreationParameters& params, const Expected& expected) {
  EXPECT_EQ(params.DriverType, expected.driver);
  EXPECT_EQ(params.WindowSize.Width, expected.width);
  EXPECT_EQ(params.WindowSize.Height, expected.height);
  EXPECT_EQ(params.AntiAlias != 0, expected.antiAlias);
  EXPECT_EQ(params.Stencilbuffer, expected.stencil);
  EXPECT_EQ(params.Fullscreen, expected.fullscreen);
  EXPECT_EQ(game.musicOn, expected.music);
  // The fixed part of the record does not depend on the file.
  EXPECT_EQ(params.Bits, 16);
  EXPECT_EQ(params.ZBufferBits, 16);
  EXPECT_FALSE(params.Vsync);
  EXPECT_FALSE(params.WithAlphaChannel);
  EXPECT_EQ(params.EventReceiver, &game.receiver);
}

TEST_P(ConfigReader, ReadsTheSixPositionalLines) {
  ScratchDir dir;
  {
    std::ofstream out(dir.path() + "/Config.txt", std::ios::binary);
    out << GetParam().contents;
  }
  // Entering the folder matters because the reader opens Config.txt from the working folder.
  dir.enter();
  game.musicOn = !GetParam().expected.music;  // the reader must set it either way
  expectSettings(game.readConfig(), GetParam().expected);
}

// Each case is named by its name field, so a failure shows which file it came from.
INSTANTIATE_TEST_SUITE_P(Cases, ConfigReader, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ConfigCase>& info) { return info.param.name; });

TEST(ConfigReaderFiles, MissingFileGivesDefaults) {
  ScratchDir dir;
  dir.enter();
  game.musicOn = false;
  expectSettings(game.readConfig(), kDefaults);
}

// Opening a folder as the configuration file fails, and the reader then falls back to every
// default, as with no file at all.
TEST(ConfigReaderFiles, DirectoryNamedConfigGivesDefaults) {
  ScratchDir dir;
  ASSERT_EQ(mkdir((dir.path() + "/Config.txt").c_str(), 0755), 0);
  dir.enter();
  expectSettings(game.readConfig(), kDefaults);
}

TEST(ConfigReaderFiles, HugeFileIsReadOnlyToItsSixthLine) {
  ScratchDir dir;
  {
    std::ofstream out(dir.path() + "/Config.txt", std::ios::binary);
    out << "DriverType: Direct3D8\n" << std::string(100u << 20, 'x') << "\nAntiAlias: On\n";
    // Past the sixth line: must never be looked at.
    out << "\n\n\nMusic: Off\n";
  }
  dir.enter();
  expectSettings(game.readConfig(), {EDT_DIRECT3D8, 640, 480, true, false, false, true});
}

}  // namespace

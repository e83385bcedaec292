#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "shell/game.h"
#include "tests/support/scratch_dir.h"

namespace {

/// A picture the game draws and the part of it that reaches the screen: the source rectangle
/// (or the whole picture), which must exist in the file and must not be empty.
struct DrawnPicture {
  const char* path;
  int left;
  int top;
  int right;
  int bottom;
};

const DrawnPicture kDrawnPictures[] = {
    {"2dnImg/LumenforgeLogo.png", 0, 0, 640, 324},
    {"2dnImg/FrontCredit.png", 0, 0, 400, 100},
    {"2dnImg/GeneralAl.png", 0, 0, 640, 480},
    {"2dnImg/PilotShot.png", 0, 0, 640, 480},
    {"2dnImg/TankShot.png", 0, 0, 640, 480},
    {"2dnImg/TextCrawl.png", 0, 0, 640, 2300},
    {"2dnImg/title.png", 0, 0, 600, 400},
    {"2dnImg/TitleMenuSlotA.png", 0, 0, 270, 60},
    {"2dnImg/TitleMenuSlotB.png", 0, 0, 270, 60},
    {"2dnImg/TitleMenuSlotC.png", 0, 0, 270, 60},
    {"2dnImg/TitleMenuPlayOption.png", 0, 0, 270, 60},
    {"2dnImg/TitleMenuRestartOption.png", 0, 0, 270, 60},
    {"2dnImg/TitleMenuContinueOption.png", 0, 0, 270, 60},
    {"2dnImg/TitleMenuContinueOptionX.png", 0, 0, 270, 60},
    {"2dnImg/TitleMenuExitOption.png", 0, 0, 270, 60},
    {"2dnImg/Controls.png", 0, 0, 600, 400},
    {"2dnImg/Controls2.png", 0, 0, 600, 400},
    {"2dnImg/pausemenu1.png", 0, 270, 300, 400},
    {"2dnImg/pausemenu2.png", 0, 270, 300, 400},
    {"2dnImg/pausemenu3.png", 0, 270, 300, 400},
    {"2dnImg/GO.png", 0, 0, 270, 140},
    {"2dnImg/VICTORY.png", 0, 0, 500, 140},
    {"2dnImg/IncomingMessage.png", 0, 0, 370, 120},
    {"2dnImg/EpilogueCrawl.png", 0, 0, 640, 1100},
    {"2dnImg/TheEnd.png", 0, 0, 400, 200},
    {"2dnImg/Credits.png", 0, 0, 640, 1300},
    {"2dnImg/Unlock1.png", 0, 0, 640, 200},
    {"2dnImg/Unlock2.png", 0, 0, 640, 200},
    {"textures/editor_defaults/default_sound.png", 0, 0, 64, 64},
};

struct PixelSummary {
  size_t colours = 0;
  double coveredFraction = 0;  ///< share of pixels that are not fully transparent
};

PixelSummary summarise(irr::video::IImage* image, const DrawnPicture& picture) {
  std::set<irr::u32> colours;
  size_t covered = 0;
  for (int y = picture.top; y < picture.bottom; ++y) {
    for (int x = picture.left; x < picture.right; ++x) {
      irr::video::SColor pixel = image->getPixel(x, y);
      colours.insert(pixel.color);
      if (pixel.getAlpha() > 0) ++covered;
    }
  }
  PixelSummary summary;
  summary.colours = colours.size();
  summary.coveredFraction =
      static_cast<double>(covered) / ((picture.right - picture.left) * (picture.bottom - picture.top));
  return summary;
}

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Every regular file under a folder, by path relative to it.
std::set<std::string> filesUnder(const std::filesystem::path& root) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.insert(std::filesystem::relative(entry.path(), root).string());
  }
  return files;
}

int runGenerator(const std::string& outputRoot) {
  const std::string command =
      std::string("'") + DUSTRUNNER_PICTURE_GENERATOR + "' '" + outputRoot + "' 2>/dev/null";
  return std::system(command.c_str());
}

}  // namespace

// The game draws each picture from the game folder (the tests' working directory) with its
// alpha channel; a missing, undersized or empty picture would show as nothing on screen.
TEST(GeneratedPictures, EveryPictureLoadsAtItsDrawnSizeWithVisibleContent) {
  for (const DrawnPicture& picture : kDrawnPictures) {
    SCOPED_TRACE(picture.path);
    irr::video::IImage* image = game.videoDriver->createImageFromFile(picture.path);
    ASSERT_NE(image, nullptr);
    irr::core::dimension2d<irr::u32> size = image->getDimension();
    EXPECT_GE(size.Width, static_cast<irr::u32>(picture.right));
    EXPECT_GE(size.Height, static_cast<irr::u32>(picture.bottom));
    if (size.Width >= static_cast<irr::u32>(picture.right) &&
        size.Height >= static_cast<irr::u32>(picture.bottom)) {
      PixelSummary summary = summarise(image, picture);
      EXPECT_GT(summary.colours, 64u);
      EXPECT_GT(summary.coveredFraction, 0.05);
    }
    image->drop();
  }
}

// Only rows 270 to 400 of a pause picture reach the screen; the rows above must stay clear so
// nothing is drawn that the player never sees, and the three differ only in the highlight.
TEST(GeneratedPictures, PausePicturesKeepEverythingInTheDrawnRows) {
  const char* pauses[] = {"2dnImg/pausemenu1.png", "2dnImg/pausemenu2.png", "2dnImg/pausemenu3.png"};
  for (const char* path : pauses) {
    SCOPED_TRACE(path);
    irr::video::IImage* image = game.videoDriver->createImageFromFile(path);
    ASSERT_NE(image, nullptr);
    PixelSummary above = summarise(image, {path, 0, 0, 300, 270});
    EXPECT_EQ(above.coveredFraction, 0.0);
    image->drop();
  }
  EXPECT_NE(readBytes(pauses[0]), readBytes(pauses[1]));
  EXPECT_NE(readBytes(pauses[1]), readBytes(pauses[2]));
}

// The build regenerates pictures only when the generator changes, so two runs must give the same
// bytes, and the same bytes as the copies in the game folder.
TEST(GeneratedPictures, GeneratorWritesIdenticalBytesOnEveryRun) {
  ScratchDir first;
  ScratchDir second;
  ASSERT_EQ(runGenerator(first.path()), 0);
  ASSERT_EQ(runGenerator(second.path()), 0);
  std::set<std::string> files = filesUnder(first.path());
  EXPECT_EQ(files, filesUnder(second.path()));
  EXPECT_EQ(files.size(), std::size(kDrawnPictures));
  for (const DrawnPicture& picture : kDrawnPictures) EXPECT_EQ(files.count(picture.path), 1u) << picture.path;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    std::string bytes = readBytes(std::filesystem::path(first.path()) / file);
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, readBytes(std::filesystem::path(second.path()) / file));
    EXPECT_EQ(bytes, readBytes(file));
  }
}

// A folder that cannot be written must fail the build step, not leave it thinking all is drawn.
TEST(GeneratedPictures, GeneratorReportsAnUnwritableFolder) {
  ScratchDir scratch;
  const std::string blocker = scratch.path() + "/not-a-folder";
  std::ofstream(blocker) << "a file where the game folder should be";
  EXPECT_NE(runGenerator(blocker), 0);
  EXPECT_NE(runGenerator(blocker + "/game"), 0);
}

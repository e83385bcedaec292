#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/game.h"
#include "shell/story_screens.h"

// The pictures as the player meets them on screen: the opening crawl scrolls over the story
// pictures, so they must leave it a calm strip; the ending's credits must reach the middle of the
// screen before they fade; the title menu's small captions must be tall enough to read.

namespace {

/// A picture read from the game folder, released when it goes.
class Picture {
 public:
  explicit Picture(const std::string& path) : image(game.videoDriver->createImageFromFile(path.c_str())) {}
  ~Picture() {
    if (image) image->drop();
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool loaded() const { return image != nullptr; }
  int width() const { return int(image->getDimension().Width); }
  int height() const { return int(image->getDimension().Height); }
  irr::video::SColor at(int x, int y) const { return image->getPixel(x, y); }
  /// Brightness of a pixel drawn over black at full brightness, 0..255.
  double shown(int x, int y) const {
    const irr::video::SColor c = at(x, y);
    return (0.299 * c.getRed() + 0.587 * c.getGreen() + 0.114 * c.getBlue()) * c.getAlpha() / 255.0;
  }

 private:
  irr::video::IImage* image;
};

// Screen sizes players use: the crawl's rows meet a picture's rows at other moments on each.
const irr::core::dimension2d<irr::s32> kScreens[] = {
    {1280, 720}, {1024, 768}, {800, 600}, {1366, 768}, {1920, 1080}};

/// For every row of the crawl, the columns where its letters (or their outlines) are.
std::vector<std::vector<int>> letterColumns(const Picture& crawl) {
  std::vector<std::vector<int>> columns(crawl.height());
  for (int y = 0; y < crawl.height(); ++y) {
    for (int x = 0; x < crawl.width(); ++x) {
      if (crawl.at(x, y).getAlpha() >= 96) columns[y].push_back(x);
    }
  }
  return columns;
}

/// The pixels of a story picture that crawl letters pass over, on any of the screen sizes, at
/// any moment the game shows the picture at half its brightness or more.
std::vector<bool> crawlPath(const std::string& file, const std::vector<std::vector<int>>& letters) {
  std::vector<bool> path(640 * 480, false);
  for (const auto& screen : kScreens) {
    for (double c = 12000; c < 91000; c += 100) {
      const ScreenPicture* still = nullptr;
      const ScreenPicture* crawl = nullptr;
      const std::vector<ScreenPicture> due = introPictures(c, screen.Width, screen.Height);
      for (const ScreenPicture& picture : due) {
        if (file == picture.file && picture.brightness >= 75) still = &picture;
        if (std::string(picture.file) == "2dnImg/TextCrawl.png") crawl = &picture;
      }
      if (!still || !crawl) continue;
      const int dx = crawl->x - still->x;
      for (int y = 0; y < 480; ++y) {
        const int row = still->y + y - crawl->y;
        if (row < 0 || row >= int(letters.size())) continue;
        for (int x : letters[row]) {
          const int px = x + dx;
          if (px >= 0 && px < 640) path[y * 640 + px] = true;
        }
      }
    }
  }
  return path;
}

/// The busiest 32 x 32 tile under the crawl's path: the share of its path pixels at a sharp
/// edge (a step of more than 48 in brightness to the next pixel right or down). Letters, faces
/// and hard outlines are dense with such steps; skies, veils and soft dunes are not.
double busiestTileUnderPath(const Picture& picture, const std::vector<bool>& path) {
  double busiest = 0;
  for (int ty = 0; ty < 480; ty += 32) {
    for (int tx = 0; tx < 640; tx += 32) {
      int covered = 0;
      int sharp = 0;
      for (int y = ty; y < ty + 32 && y < 479; ++y) {
        for (int x = tx; x < tx + 32 && x < 639; ++x) {
          if (!path[y * 640 + x]) continue;
          ++covered;
          const double here = picture.shown(x, y);
          if (std::fabs(picture.shown(x + 1, y) - here) > 48 ||
              std::fabs(picture.shown(x, y + 1) - here) > 48)
            ++sharp;
        }
      }
      if (covered >= 256) busiest = std::max(busiest, double(sharp) / covered);
    }
  }
  return busiest;
}

}  // namespace

// A review found the crawl running across the general's face and over the pictures' own
// captions. The story pictures keep the crawl a calm strip: wherever its letters pass while a
// picture is shown, the picture underneath has no caption, face or other busy detail. The
// crawl's path is worked out from the game's own intro schedule and the crawl picture.
TEST(PictureLayout, CrawlPassesOnlyOverCalmPartsOfTheStoryPictures) {
  Picture crawl("2dnImg/TextCrawl.png");
  ASSERT_TRUE(crawl.loaded());
  const std::vector<std::vector<int>> letters = letterColumns(crawl);
  for (const char* file : {"2dnImg/GeneralAl.png", "2dnImg/PilotShot.png", "2dnImg/TankShot.png"}) {
    SCOPED_TRACE(file);
    Picture picture(file);
    ASSERT_TRUE(picture.loaded());
    ASSERT_EQ(picture.width(), 640);
    ASSERT_EQ(picture.height(), 480);
    const std::vector<bool> path = crawlPath(file, letters);
    // The crawl does cross every story picture: a tenth of it at least lies on its path.
    const long onPath = std::count(path.begin(), path.end(), true);
    EXPECT_GT(onPath, 640 * 480 / 10);
    EXPECT_LT(busiestTileUnderPath(picture, path), 0.06);
  }
}

// The credits scroll up from the bottom edge and fade out after 115 s of the ending's clock; the
// closing line must have reached the middle third of the screen by then, not fade where it
// entered.
TEST(PictureLayout, CreditsClosingLineReachesTheMiddleBeforeTheFade) {
  Picture credits("2dnImg/Credits.png");
  ASSERT_TRUE(credits.loaded());
  int lastRow = -1;
  for (int y = credits.height() - 1; y >= 0 && lastRow < 0; --y) {
    for (int x = 0; x < credits.width(); ++x) {
      if (credits.at(x, y).getAlpha() > 0) {
        lastRow = y;
        break;
      }
    }
  }
  ASSERT_GE(lastRow, 0);
  for (const auto& screen : kScreens) {
    SCOPED_TRACE(std::to_string(screen.Width) + "x" + std::to_string(screen.Height));
    for (const ScreenPicture& picture : endingPictures(115000, screen.Width, screen.Height, false)) {
      if (std::string(picture.file) != "2dnImg/Credits.png") continue;
      EXPECT_GE(picture.brightness, 254);
      EXPECT_LT(picture.y + lastRow, screen.Height * 2 / 3);
    }
  }
}

// The menu pictures' captions ("CHOOSE A SAVE SLOT", "START A NEW GAME", ...) were about 8
// pixels tall, hard to read at 1280x720. The caption is the first run of rows with light
// letters below the frame; it must be at least 10 rows tall.
TEST(PictureLayout, MenuCaptionsAreTallEnoughToRead) {
  const char* menus[] = {"2dnImg/TitleMenuSlotA.png",           "2dnImg/TitleMenuSlotB.png",
                         "2dnImg/TitleMenuSlotC.png",           "2dnImg/TitleMenuPlayOption.png",
                         "2dnImg/TitleMenuRestartOption.png",   "2dnImg/TitleMenuContinueOption.png",
                         "2dnImg/TitleMenuContinueOptionX.png", "2dnImg/TitleMenuExitOption.png"};
  for (const char* file : menus) {
    SCOPED_TRACE(file);
    Picture menu(file);
    ASSERT_TRUE(menu.loaded());
    int first = -1;
    int rows = 0;
    for (int y = 4; y < menu.height() / 2; ++y) {
      int light = 0;
      for (int x = 40; x < menu.width() - 40; ++x) {
        if (menu.shown(x, y) >= 110) ++light;
      }
      if (light >= 3) {
        if (first < 0) first = y;
        ++rows;
      } else if (first >= 0) {
        break;
      }
    }
    EXPECT_GE(first, 0);
    EXPECT_GE(rows, 10);
  }
}

// Draws every 2D picture of the game (story screens, title and menus, banners, pause menu,
// ending, editor icon) into a game folder. Run by the build; the same input gives the same bytes.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "font_book.h"
#include "picture_canvas.h"
#include "pictures.h"

namespace {

bool writePicture(const PictureSpec& entry, const FontBook& fonts, const std::filesystem::path& root) {
  std::filesystem::path target = root / entry.path;
  std::error_code error;
  std::filesystem::create_directories(target.parent_path(), error);
  if (error) {
    std::fprintf(stderr, "picture generator: cannot create %s: %s\n", target.parent_path().c_str(),
                 error.message().c_str());
    return false;
  }
  PictureCanvas canvas(entry.width, entry.height);
  Painter painter(canvas.context(), fonts);
  entry.draw(painter, entry.width, entry.height);
  if (painter.missingGlyphs() > 0) {
    std::fprintf(stderr, "picture generator: %s has text its font cannot draw\n", entry.path);
    return false;
  }
  return canvas.writePng(target.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::strcmp(argv[1], "--help") == 0) {
    std::fprintf(stderr, "usage: %s <game folder>\n", argc > 0 ? argv[0] : "dustrunner_picture_generator");
    return 2;
  }
  FontBook fonts;
  if (!fonts.ok()) {
    std::fprintf(stderr, "picture generator: %s\n", fonts.error().c_str());
    return 1;
  }
  int count = 0;
  const PictureSpec* pictures = pictureList(&count);
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    if (!writePicture(pictures[i], fonts, argv[1])) ++failed;
  }
  if (failed > 0) {
    std::fprintf(stderr, "picture generator: %d of %d pictures failed\n", failed, count);
    return 1;
  }
  return 0;
}

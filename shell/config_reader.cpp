#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "persistence/text_line.h"
#include "shell/game.h"

using namespace irr;

namespace {

/// Reads Config.txt line by line without trusting it: lines end at LF (a CR before it is
/// dropped), NUL bytes are ordinary characters, and only the start of a line is kept, since
/// longer lines can never equal an accepted text. A huge or binary file costs no memory.
class LineReader {
 public:
  explicit LineReader(std::FILE* file) : file(file) {}

  /// False at the end of the file or on a read error (a directory opens but cannot be read).
  bool next(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
      if (start == end && !refill()) break;
      any = true;
      const char* newline = static_cast<const char*>(std::memchr(buffer + start, '\n', end - start));
      const size_t stop = newline ? size_t(newline - buffer) : end;
      if (line.size() < kMaxKeptLine)
        line.append(buffer + start, std::min(stop - start, kMaxKeptLine - line.size()));
      start = newline ? stop + 1 : end;
      if (newline) break;
    }
    dropCarriageReturn(line);
    return any;
  }

 private:
  static constexpr size_t kMaxKeptLine = 256;

  bool refill() {
    start = 0;
    end = std::fread(buffer, 1, sizeof buffer, file);
    return end > 0;
  }

  std::FILE* file;
  char buffer[1 << 16];
  size_t start = 0;
  size_t end = 0;
};

}  // namespace

SIrrlichtCreationParameters Game::readConfig() {
  SIrrlichtCreationParameters params;
  params.DriverType = video::EDT_OPENGL;
  params.WindowSize = core::dimension2d<u32>(640, 480);
  params.Bits = 16;
  params.ZBufferBits = 16;
  params.Fullscreen = false;
  params.Stencilbuffer = false;
  params.Vsync = false;
  params.AntiAlias = 0;
  params.WithAlphaChannel = false;
  params.IgnoreInput = false;
  params.HighPrecisionFPU = false;
  params.EventReceiver = &receiver;
  params.WindowId = 0;
  musicOn = true;

  std::FILE* file = std::fopen("Config.txt", "r");
  if (!file) return params;

  struct Size {
    const char* text;
    u32 width, height;
  };
  static const Size sizes[] = {
      {"WindowSize: 1024x600", 1024, 600}, {"WindowSize: 640x480", 640, 480},
      {"WindowSize: 800x600", 800, 600},   {"WindowSize: 1024x768", 1024, 768},
      {"WindowSize: 1280x720", 1280, 720}, {"WindowSize: 1280x768", 1280, 768},
      {"WindowSize: 1360x768", 1360, 768},
  };

  // Positional: each of the first six lines belongs to its setting whatever it holds.
  LineReader reader(file);
  std::string line;
  for (int state = 0; state < 6 && reader.next(line); ++state) {
    switch (state) {
      case 0:
        if (line == "DriverType: OpenGL")
          params.DriverType = video::EDT_OPENGL;
        else if (line == "DriverType: Direct3D9")
          params.DriverType = video::EDT_DIRECT3D9;
        else if (line == "DriverType: Direct3D8")
          params.DriverType = video::EDT_DIRECT3D8;
        break;
      case 1:
        for (const Size& size : sizes) {
          if (line == size.text) {
            params.WindowSize = core::dimension2d<u32>(size.width, size.height);
            break;
          }
        }
        break;
      case 2:
        if (line == "AntiAlias: On")
          params.AntiAlias = 1;
        else if (line == "AntiAlias: Off")
          params.AntiAlias = 0;
        break;
      case 3:
        if (line == "Shadows: On")
          params.Stencilbuffer = true;
        else if (line == "Shadows: Off")
          params.Stencilbuffer = false;
        break;
      case 4:
        if (line == "FullScreen: On")
          params.Fullscreen = true;
        else if (line == "FullScreen: Off")
          params.Fullscreen = false;
        break;
      case 5:
        if (line == "Music: On")
          musicOn = true;
        else if (line == "Music: Off")
          musicOn = false;
        break;
    }
  }
  std::fclose(file);
  return params;
}

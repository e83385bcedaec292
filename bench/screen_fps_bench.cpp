// Frame rate and CPU use of the intro and the title screen in a real window, with the frame
// pacing on or off. Run from a game folder under a display (bench/screen_fps_bench.sh does
// both under Xvfb):
//   dustrunner_bench_screen_fps intro|title paced|unpaced SECONDS
// prints "SCREEN PACING frames seconds fps cpu%".
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "shell/game.h"

Game game;

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string screen = argc > 1 ? argv[1] : "";
  const std::string pacing = argc > 2 ? argv[2] : "";
  const double seconds = argc > 3 ? std::atof(argv[3]) : 10;
  if ((screen != "intro" && screen != "title") || (pacing != "paced" && pacing != "unpaced")) {
    std::fprintf(stderr, "usage: %s intro|title paced|unpaced SECONDS\n", argv[0]);
    return 2;
  }
  game.framePacer.enabled = pacing == "paced";
  game.forceWindowActive = false;
  // The title: Escape skips the intro at its first frame, then lets go. The title waits for
  // its fades, so nothing is chosen in the menu. The intro: counted from its first frame.
  const bool title = screen == "title";
  if (title) game.receiver.keys[0x1B] = true;
  // The first second warms up (textures, the title level) and is not counted.
  const Clock::time_point start = Clock::now();
  Clock::time_point countFrom;
  double cpuFrom = 0;
  int frames = -1;
  game.framePacer.afterFrame = [&] {
    game.receiver.keys[0x1B] = false;
    const double since = std::chrono::duration<double>(Clock::now() - start).count();
    if (frames < 0) {
      if (since < 1.0) return;
      frames = 0;
      countFrom = Clock::now();
      cpuFrom = cpuSeconds();
      return;
    }
    ++frames;
    const double counted = std::chrono::duration<double>(Clock::now() - countFrom).count();
    if (counted < seconds) return;
    std::printf("%s %s %d %.1f %.1f %.0f%%\n", screen.c_str(), pacing.c_str(), frames, counted,
                frames / counted, 100 * (cpuSeconds() - cpuFrom) / counted);
    std::fflush(stdout);
    game.device->closeDevice();
  };
  game.mainFlow();
  return 0;
}

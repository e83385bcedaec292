#include "shell/frame_pacer.h"

#include <thread>

void FramePacer::frameShown() {
  if (enabled) {
    const auto shortest = std::chrono::microseconds(1000000 / maxFramesPerSecond);
    // The sleep only ever lengthens a frame, so the frame after a slow one is not shortened
    // to catch up: a loop is paced, never sped up.
    if (started) std::this_thread::sleep_until(lastFrame + shortest);
    lastFrame = std::chrono::steady_clock::now();
    started = true;
  }
  if (afterFrame) afterFrame();
}

#include "shell/frame_pacer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Only a lower bound is checked: a loaded machine may make frames slower, never faster.
TEST(FramePacer, NoLoopRunsFasterThanTheCap) {
  FramePacer pacer;
  int shown = 0;
  pacer.afterFrame = [&] { ++shown; };
  const Clock::time_point start = Clock::now();
  for (int frame = 0; frame < 26; ++frame) pacer.frameShown();
  const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  // 26 frames are 25 frame lengths of at least 1/250 s after the first.
  EXPECT_GE(elapsed.count(), 25 * 1000000 / FramePacer::maxFramesPerSecond);
  EXPECT_EQ(shown, 26);
}

TEST(FramePacer, SwitchedOffItNeverWaitsButStillCountsFrames) {
  FramePacer pacer;
  pacer.enabled = false;
  int shown = 0;
  pacer.afterFrame = [&] { ++shown; };
  for (int frame = 0; frame < 1000; ++frame) pacer.frameShown();
  EXPECT_EQ(shown, 1000);
}

}  // namespace

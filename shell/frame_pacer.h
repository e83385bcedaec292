#pragma once

#include <chrono>
#include <functional>

/// Keeps a frame loop from running faster than the display can show. The driver is asked
/// for vsync at start-up; where that does not pace (a software renderer, a virtual display)
/// the pacer sleeps, so that no loop burns a whole core drawing frames nobody sees. Frame
/// times stay measured by the device timer, so every game clock runs as before.
class FramePacer {
 public:
  /// The fastest any loop may run, in frames a second.
  static constexpr int maxFramesPerSecond = 250;

  /// Called once after each presented frame: sleeps out the rest of the frame's shortest
  /// length (4 ms), then calls `afterFrame`.
  void frameShown();

  /// Off on the null driver, where no display waits to be shown anything.
  bool enabled = true;
  /// Benchmarks count frames and end their runs through this; empty in the game.
  std::function<void()> afterFrame;

 private:
  std::chrono::steady_clock::time_point lastFrame;
  bool started = false;
};

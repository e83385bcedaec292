#pragma once

/// While it lives, X errors from GLX vendor requests are ignored. Asking for vsync makes the
/// OpenGL driver set the swap interval, which some GLX servers (Xvfb among them) refuse with
/// an X error; Xlib's default answer to any error is to end the process. Every other X error
/// still ends the program, with a line saying why.
class SwapIntervalGuard {
 public:
  SwapIntervalGuard();
  ~SwapIntervalGuard();
  SwapIntervalGuard(const SwapIntervalGuard&) = delete;
  SwapIntervalGuard& operator=(const SwapIntervalGuard&) = delete;
};

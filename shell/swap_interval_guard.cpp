/*
 * Installs a process-wide Xlib error handler for the guard's lifetime; it lets errors from
 * extension requests with the vendor-private minor codes pass and ends the program on any other
 * error. The destructor restores Xlib's default handler.
 */
#include "shell/swap_interval_guard.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

// GLX's vendor requests; the swap-interval extensions travel in them.
constexpr unsigned char kGlxVendorPrivate = 16;
constexpr unsigned char kGlxVendorPrivateWithReply = 17;

int ignoreSwapIntervalErrors(Display*, XErrorEvent* error) {
  // Major request codes from 128 up belong to extensions.
  const bool extension = error->request_code >= 128;
  if (extension &&
      (error->minor_code == kGlxVendorPrivate || error->minor_code == kGlxVendorPrivateWithReply))
    return 0;
  std::printf("Dustrunner cannot open a window: X error %d on request %d.%d\n", error->error_code,
              error->request_code, error->minor_code);
  std::fflush(stdout);
  std::exit(1);
}

}  // namespace

SwapIntervalGuard::SwapIntervalGuard() { XSetErrorHandler(ignoreSwapIntervalErrors); }

SwapIntervalGuard::~SwapIntervalGuard() { XSetErrorHandler(nullptr); }

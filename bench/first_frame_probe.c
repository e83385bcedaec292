/* Preloaded into the game by startup_bench.sh: records the wall-clock time of the first
 * buffer swap (the first presented frame) in the file named by DUSTRUNNER_FIRST_FRAME_FILE,
 * then forwards every swap to the real GLX. */
#define _GNU_SOURCE
#include <GL/glx.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*SwapFunction)(Display*, GLXDrawable);

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
  static SwapFunction real = NULL;
  static int recorded = 0;
  if (!real) real = (SwapFunction)dlsym(RTLD_NEXT, "glXSwapBuffers");
  real(display, drawable);
  if (!recorded) {
    recorded = 1;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* path = getenv("DUSTRUNNER_FIRST_FRAME_FILE");
    FILE* out = path ? fopen(path, "w") : NULL;
    if (out) {
      fprintf(out, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
      fclose(out);
    }
  }
}

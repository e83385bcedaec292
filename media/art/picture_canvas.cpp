/*
 * Owns one transparent ARGB32 surface and its cairo context for a picture's lifetime. A Painter
 * draws through context(), then writePng saves the result.
 */
#include "picture_canvas.h"

#include <cstdio>

PictureCanvas::PictureCanvas(int width, int height)
    : surfaceWidth(width),
      surfaceHeight(height),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr(cairo_create(surface)) {
  // Every picture is drawn the same way on every machine: grey anti-aliasing, no hinting.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
}

PictureCanvas::~PictureCanvas() {
  // The context refers to the surface, so the context is destroyed first.
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

bool PictureCanvas::writePng(const std::string& path) const {
  cairo_surface_flush(surface);
  // Checking the context's status first makes any earlier drawing error fail the write.
  cairo_status_t status = cairo_status(cr);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "picture generator: cannot write %s: %s\n", path.c_str(),
                 cairo_status_to_string(status));
    return false;
  }
  return true;
}

#pragma once

#include <cairo.h>

#include <string>

/// One picture being drawn: a transparent ARGB surface and its drawing context, both owned here.
class PictureCanvas {
 public:
  PictureCanvas(int width, int height);
  ~PictureCanvas();
  PictureCanvas(const PictureCanvas&) = delete;
  PictureCanvas& operator=(const PictureCanvas&) = delete;

  cairo_t* context() const { return cr; }
  int width() const { return surfaceWidth; }
  int height() const { return surfaceHeight; }
  /// Writes the picture as a PNG with alpha; false (with a message on stderr) when it fails.
  bool writePng(const std::string& path) const;

 private:
  int surfaceWidth;
  int surfaceHeight;
  cairo_surface_t* surface;
  cairo_t* cr;
};

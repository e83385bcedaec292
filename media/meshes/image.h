#pragma once

#include <string>
#include <vector>

#include "media/common/colour.h"

/// An RGB picture built pixel by pixel and written as a baseline JPEG.
class Image {
 public:
  Image(int width, int height);

  int width() const { return w; }
  int height() const { return h; }
  Rgb& at(int x, int y) { return pixels[static_cast<size_t>(y) * w + x]; }
  const Rgb& at(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
  void fill(Rgb c);
  void fillRect(int x0, int y0, int x1, int y1, Rgb c);

  /// Writes the picture; returns false (after a message on stderr) when the file cannot be written.
  bool writeJpeg(const std::string& path, int quality = 92) const;

 private:
  int w, h;
  std::vector<Rgb> pixels;
};

/// Deterministic value noise in 0..1 (no global random state, so every run gives the same bytes).
double hashNoise(int x, int y, unsigned seed);
double valueNoise(double x, double y, unsigned seed);
double fractalNoise(double x, double y, unsigned seed, int octaves);

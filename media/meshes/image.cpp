/*
 * Holds an RGB picture as a row-major vector of Rgb values, paints it with whole-image or clipped
 * rectangle fills, and streams it through libjpeg one scanline at a time, turning each 0..1
 * channel into a byte. It also supplies seeded noise: hashNoise maps a lattice point to 0..1,
 * valueNoise blends the four surrounding lattice values smoothly, and fractalNoise sums octaves of
 * it.
 */
#include "image.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

Image::Image(int width, int height) : w(width), h(height), pixels(static_cast<size_t>(width) * height) {}

void Image::fill(Rgb c) { std::fill(pixels.begin(), pixels.end(), c); }

void Image::fillRect(int x0, int y0, int x1, int y1, Rgb c) {
  // The rectangle is half-open and clipped to the image: fillRect(-5, 0, 10, 3, c) on an 8-wide
  // image paints columns 0..7 of rows 0..2, and x1 <= x0 paints nothing.
  for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(w, x1); ++x) at(x, y) = c;
}

static unsigned char toByte(double v) {
  // Out-of-range channels saturate to 0 or 255, and rounding is to nearest: 0.5 gives 127.5, which
  // lround makes 128.
  return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

bool Image::writeJpeg(const std::string& path, int quality) const {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so it must follow it, and it resets the sampling
  // factors, so the override below must come after it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  // Full-resolution colour keeps the small swatches and thin sparks crisp.
  for (int c = 0; c < info.num_components; ++c)
    info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < w; ++x) {
      const Rgb& p = at(x, y);
      row[x * 3] = toByte(p.r);
      row[x * 3 + 1] = toByte(p.g);
      row[x * 3 + 2] = toByte(p.b);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  const bool ok = std::fclose(file) == 0;
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return ok;
}

double hashNoise(int x, int y, unsigned seed) {
  // Unsigned arithmetic wraps modulo 2^32; the low 24 bits divided by 0xFFFFFF give 0..1
  // inclusive, the same for the same inputs.
  unsigned h =
      static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double valueNoise(double x, double y, unsigned seed) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const double fx = x - ix, fy = y - iy;
  // Smoothstep 3f^2 - 2f^3 has zero slope on lattice lines, so cells join without creases; f = 0.5
  // stays 0.5.
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = hashNoise(ix, iy, seed), b = hashNoise(ix + 1, iy, seed);
  const double c = hashNoise(ix, iy + 1, seed), d = hashNoise(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

double fractalNoise(double x, double y, unsigned seed, int octaves) {
  double sum = 0, amplitude = 0.5, total = 0;
  // Each octave doubles the frequency, halves the weight and moves the seed by 101; dividing by
  // the weight sum keeps the result in 0..1 (three octaves sum to 0.875). Needs octaves >= 1, or
  // total stays zero.
  for (int i = 0; i < octaves; ++i) {
    sum += valueNoise(x, y, seed + i * 101u) * amplitude;
    total += amplitude;
    x *= 2;
    y *= 2;
    amplitude *= 0.5;
  }
  return sum / total;
}

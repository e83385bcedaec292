/*
 * Supplies two fixed colour lists and paints a 128-pixel-square atlas from one: colour i fills the
 * 32-pixel cell at column i % 4, row i / 4, the layout setSwatch reads, and cells past the list's
 * end keep the last colour.
 */
#include "palette.h"

#include "mesh_builder.h"

std::vector<Rgb> gamePalette() {
  return {hex(0xD9B77E), hex(0xC28A3A), hex(0x9A4A24), hex(0x6E6E34), hex(0x4A4A26), hex(0x5E656D),
          hex(0x33383E), hex(0xF2C12E), hex(0x1C1C1C), hex(0x18C6C0), hex(0xD8302A), hex(0xA9A295),
          hex(0xEEE6D6), hex(0x4F7F3A), hex(0x6E4A2C), hex(0xD9A07A)};
}

std::vector<Rgb> pigPalette() {
  return {hex(0xF4A6B4), hex(0xD8788F), hex(0x1C1C1C), hex(0xF6F2EE),
          hex(0x18C6C0), hex(0x5E656D), hex(0x6A3A3A), hex(0xF9C6CF)};
}

Image swatchAtlas(const std::vector<Rgb>& colours) {
  constexpr int cell = 32;
  Image image(cell * kAtlasCells, cell * kAtlasCells);
  // An empty list leaves the whole atlas white.
  image.fill(colours.empty() ? Rgb{1, 1, 1} : colours.back());
  for (size_t i = 0; i < colours.size() && i < kAtlasCells * kAtlasCells; ++i) {
    const int cx = static_cast<int>(i % kAtlasCells) * cell, cy = static_cast<int>(i / kAtlasCells) * cell;
    image.fillRect(cx, cy, cx + cell, cy + cell, colours[i]);
  }
  return image;
}

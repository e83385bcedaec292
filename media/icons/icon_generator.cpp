// Draws the desktop icon of the game at the sizes desktops ask for: a hover tank racing over
// a dune at sunset, kicking up a trail of dust. Each size is drawn from the same shapes at its
// own resolution; the smallest sizes drop the details that would only blur.
//
//   dustrunner_icon_generator OUTPUT_FOLDER NAME SIZE...
// writes OUTPUT_FOLDER/<SIZE>x<SIZE>/apps/NAME.png for each size.

#include <cairo.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

struct Colour {
  double r, g, b;
};

constexpr Colour hex(unsigned value) {
  return {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

constexpr Colour kSkyHigh = hex(0xE0702E);
constexpr Colour kSkyLow = hex(0xFBE3A6);
constexpr Colour kSun = hex(0xFFF3C4);
constexpr Colour kDune = hex(0xC98A32);
constexpr Colour kDuneShade = hex(0xA2661F);
constexpr Colour kDust = hex(0xF2D7A0);
constexpr Colour kHull = hex(0x6B6B33);
constexpr Colour kHullLight = hex(0x8E8E4A);
constexpr Colour kHullDark = hex(0x44451F);
constexpr Colour kGunmetal = hex(0x1F2429);
constexpr Colour kGlow = hex(0x19C3C8);
constexpr Colour kOutline = hex(0x2A1A0E);

void colour(cairo_t* cr, Colour c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, Colour c) {
  cairo_new_path(cr);
  for (const auto& point : points) cairo_line_to(cr, point.first, point.second);
  cairo_close_path(cr);
  colour(cr, c);
  cairo_fill(cr);
}

/// A rounded square the whole icon lives in, in a 256-unit space.
void roundedSquare(cairo_t* cr, double inset, double radius) {
  const double a = inset, b = 256 - inset;
  cairo_new_path(cr);
  cairo_arc(cr, b - radius, a + radius, radius, -1.5708, 0);
  cairo_arc(cr, b - radius, b - radius, radius, 0, 1.5708);
  cairo_arc(cr, a + radius, b - radius, radius, 1.5708, 3.1416);
  cairo_arc(cr, a + radius, a + radius, radius, 3.1416, 4.7124);
  cairo_close_path(cr);
}

void drawBackground(cairo_t* cr) {
  roundedSquare(cr, 8, 44);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 8, 0, 248);
  cairo_pattern_add_color_stop_rgb(sky, 0, kSkyHigh.r, kSkyHigh.g, kSkyHigh.b);
  cairo_pattern_add_color_stop_rgb(sky, 0.75, kSkyLow.r, kSkyLow.g, kSkyLow.b);
  cairo_set_source(cr, sky);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  cairo_clip(cr);
  // The low sun behind the tank.
  cairo_arc(cr, 168, 118, 54, 0, 6.2832);
  colour(cr, kSun, 0.9);
  cairo_fill(cr);
  // Two dunes, the far one in shade.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 170);
  cairo_curve_to(cr, 60, 130, 130, 150, 256, 140);
  cairo_line_to(cr, 256, 256);
  cairo_line_to(cr, 0, 256);
  cairo_close_path(cr);
  colour(cr, kDuneShade);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 196);
  cairo_curve_to(cr, 80, 172, 170, 182, 256, 206);
  cairo_line_to(cr, 256, 256);
  cairo_line_to(cr, 0, 256);
  cairo_close_path(cr);
  colour(cr, kDune);
  cairo_fill(cr);
}

/// The tank faces right, racing; `detailed` adds the glow, hatch and dust puffs.
void drawTank(cairo_t* cr, bool detailed) {
  // Dust trail streaming behind.
  const double puffs[][3] = {{44, 170, 22}, {22, 158, 18}, {64, 180, 16}, {8, 176, 14}};
  for (int i = 0; i < (detailed ? 4 : 2); ++i) {
    cairo_arc(cr, puffs[i][0], puffs[i][1], puffs[i][2], 0, 6.2832);
    colour(cr, kDust, 0.85);
    cairo_fill(cr);
  }
  // Shadow on the sand: the tank floats above it.
  cairo_save(cr);
  cairo_translate(cr, 138, 204);
  cairo_scale(cr, 1, 0.16);
  cairo_arc(cr, 0, 0, 84, 0, 6.2832);
  cairo_restore(cr);
  colour(cr, kOutline, 0.35);
  cairo_fill(cr);
  // Skirt, hull with its lit top and shaded flank, turret and a long barrel.
  polygon(cr, {{62, 186}, {214, 186}, {222, 176}, {56, 176}}, kGunmetal);
  if (detailed) polygon(cr, {{70, 186}, {206, 186}, {200, 192}, {76, 192}}, kGlow);
  polygon(cr, {{56, 176}, {222, 176}, {236, 160}, {212, 144}, {70, 144}, {50, 160}}, kHull);
  polygon(cr, {{50, 160}, {236, 160}, {222, 176}, {56, 176}}, kHullDark);
  polygon(cr, {{70, 144}, {212, 144}, {196, 137}, {80, 137}}, kHullLight);
  polygon(cr, {{100, 137}, {178, 137}, {170, 110}, {114, 106}, {96, 121}}, kHull);
  polygon(cr, {{114, 106}, {170, 110}, {160, 103}, {122, 101}}, kHullLight);
  polygon(cr, {{160, 115}, {250, 117}, {250, 127}, {160, 129}}, kGunmetal);
  if (detailed) {
    polygon(cr, {{50, 160}, {236, 160}, {232, 165}, {52, 165}}, kGlow);
    polygon(cr, {{126, 101}, {146, 101}, {144, 96}, {128, 96}}, kHullDark);
  }
}

bool makeFolder(const std::string& path) { return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

bool drawIcon(const std::string& folder, const std::string& name, int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, size / 256.0, size / 256.0);
  drawBackground(cr);
  if (size < 48) {
    // Small sizes show the tank a little larger; its outline matters more than the scenery.
    cairo_translate(cr, 140, 160);
    cairo_scale(cr, 1.2, 1.2);
    cairo_translate(cr, -140, -160);
  }
  drawTank(cr, size >= 48);
  cairo_destroy(cr);
  const std::string sized = folder + "/" + std::to_string(size) + "x" + std::to_string(size);
  const bool ok =
      makeFolder(sized) && makeFolder(sized + "/apps") &&
      cairo_surface_write_to_png(surface, (sized + "/apps/" + name + ".png").c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER NAME SIZE...\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  if (!makeFolder(folder)) {
    std::fprintf(stderr, "cannot create %s\n", folder.c_str());
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 8 || size > 1024 || !drawIcon(folder, argv[2], size)) {
      std::fprintf(stderr, "cannot draw the %s icon\n", argv[i]);
      return 1;
    }
  }
  return 0;
}

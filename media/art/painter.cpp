/*
 * Implements Painter's helpers on one cairo context: each shape starts a new path, sets its source
 * and fills it. All text goes through layout, which turns a string into positioned glyphs,
 * measures it and counts characters the font lacks into missing; textWidth, textPath, text,
 * posterText, wrap and paragraph build on it. Font face, size, line width and join stay set on the
 * context after these calls.
 */
#include "painter.h"

#include <cmath>
#include <cstdio>

#include "media/common/seeded_random.h"

void Painter::colour(Rgb c, double alpha) const { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// On a fresh path the first line_to acts as a move_to. This only builds the path; callers fill,
// stroke or clip it.
void Painter::polygon(const std::vector<Point>& points) const {
  cairo_new_path(cr);
  for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

void Painter::fillPolygon(const std::vector<Point>& points, Rgb c, double alpha) const {
  polygon(points);
  colour(c, alpha);
  cairo_fill(cr);
}

void Painter::fillRect(double x, double y, double w, double h, Rgb c, double alpha) const {
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  colour(c, alpha);
  cairo_fill(cr);
}

void Painter::roundedRect(double x, double y, double w, double h, double radius) const {
  const double kQuarter = M_PI / 2;
  cairo_new_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -kQuarter, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, kQuarter);
  cairo_arc(cr, x + radius, y + h - radius, radius, kQuarter, 2 * kQuarter);
  cairo_arc(cr, x + radius, y + radius, radius, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(cr);
}

void Painter::fillCircle(double x, double y, double radius, Rgb c, double alpha) const {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  colour(c, alpha);
  cairo_fill(cr);
}

void Painter::verticalGradient(double x, double y, double w, double h, const std::vector<Rgb>& stops) const {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
  for (size_t i = 0; i < stops.size(); ++i) {
    // Three stops sit at 0, 0.5 and 1. A single stop sits at 0 and fills the whole rectangle.
    double offset = stops.size() > 1 ? static_cast<double>(i) / (stops.size() - 1) : 0;
    cairo_pattern_add_color_stop_rgb(gradient, offset, stops[i].r, stops[i].g, stops[i].b);
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

void Painter::hazardStripes(double x, double y, double w, double h, double stripe) const {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  fillRect(x, y, w, h, palette::kBlack);
  // Each stripe leans 45 degrees because its top edge is shifted right by h. Stepping by 2*stripe
  // leaves black gaps of equal width, and starting at x - h lets partial stripes reach both
  // corners before the clip trims them.
  for (double s = x - h; s < x + w + h; s += 2 * stripe) {
    fillPolygon({{s, y + h}, {s + stripe, y + h}, {s + stripe + h, y}, {s + h, y}}, palette::kHazard);
  }
  cairo_restore(cr);
}

void Painter::sun(double x, double y, double radius, Rgb core, Rgb halo) const {
  // The halo fades from alpha 0.55 at 0.9 times the radius to 0 at 2.4 times the radius. The core
  // drawn afterwards hides its inner part.
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, radius * 0.9, x, y, radius * 2.4);
  cairo_pattern_add_color_stop_rgba(glow, 0, halo.r, halo.g, halo.b, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1, halo.r, halo.g, halo.b, 0);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, radius * 2.4, 0, 2 * M_PI);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  fillCircle(x, y, radius, core);
}

void Painter::sunburst(double x, double y, double radius, int rays, Rgb c, double alpha) const {
  const double step = 2 * M_PI / rays;
  // Only every other wedge is filled, so 36 rays give 18 wedges of 10 degrees each.
  for (int i = 0; i < rays; i += 2) {
    double a0 = i * step;
    double a1 = a0 + step;
    fillPolygon({{x, y},
                 {x + std::cos(a0) * radius, y + std::sin(a0) * radius},
                 {x + std::cos(a1) * radius, y + std::sin(a1) * radius}},
                c, alpha);
  }
}

void Painter::lowPolyDunes(double top, double bottom, double width, double roughness, int facets, Rgb lit,
                           Rgb shade, unsigned seed) const {
  // Two rows of points, the ridge and a lower row between its peaks, joined into triangles:
  // each ridge triangle is lit or shaded by which way it faces, the lower ones sit in shade.
  SeededRandom random(seed);
  // Ridge points sit on half steps, from -0.5*step to (facets + 0.5)*step, so the triangles reach
  // past both edges. For example, width 640 with 8 facets gives step 80 and a ridge from x = -40
  // to 680. All random draws share one seeded stream, so reordering them changes the dunes.
  const double step = width / facets;
  const double depth = (bottom - top) * 0.45;
  std::vector<Point> ridge;
  std::vector<Point> valley;
  for (int i = 0; i <= facets + 1; ++i) {
    double jitter = (i > 0 ? random.uniform(-0.3, 0.3) : 0) * step;
    ridge.push_back({(i - 0.5) * step + jitter, top + random.uniform(-roughness, roughness)});
    valley.push_back({i * step + random.uniform(-0.2, 0.2) * step, top + depth * random.uniform(0.7, 1.2)});
  }
  fillRect(0, top + depth * 0.6, width, bottom - top - depth * 0.6, shade.mix(lit, 0.35));
  auto toned = [&](Rgb base) {
    double tone = random.uniform(-0.07, 0.07);
    return tone > 0 ? base.mix(palette::kWhite, tone) : base.mix(palette::kBlack, -tone);
  };
  for (int i = 0; i <= facets; ++i) {
    const Point& a = ridge[i];
    const Point& b = ridge[i + 1];
    const Point& v = valley[i];
    const Point& next = valley[i + 1];
    // A slope rising to the right faces the low sun on the left.
    fillPolygon({a, b, v}, toned(b.y < a.y ? lit : lit.mix(shade, 0.5)));
    fillPolygon({b, next, v}, toned(shade));
    fillPolygon({v, next, {next.x, bottom}, {v.x, bottom}}, toned(shade.mix(lit, 0.3)));
    if (i == 0) fillPolygon({a, v, {v.x, bottom}, {a.x, bottom}}, toned(shade.mix(lit, 0.3)));
  }
}

std::vector<cairo_glyph_t> Painter::layout(const std::string& text, const TextStyle& style,
                                           double* width) const {
  cairo_set_font_face(cr, fonts.face(style.font));
  cairo_set_font_size(cr, style.size);
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  std::vector<cairo_glyph_t> result;
  // A failed conversion counts as missing, so the generator rejects the picture.
  if (cairo_scaled_font_text_to_glyphs(font, 0, 0, text.c_str(), static_cast<int>(text.size()), &glyphs,
                                       &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
    ++missing;
    std::fprintf(stderr, "picture generator: cannot lay out \"%s\"\n", text.c_str());
    *width = 0;
    return result;
  }
  result.assign(glyphs, glyphs + count);
  cairo_glyph_free(glyphs);
  for (int i = 0; i < count; ++i) {
    // Index 0 is the font's missing-glyph slot. textWidth and wrap re-run layout, so one character
    // can be counted several times; only a count above zero matters.
    if (result[i].index == 0) {
      ++missing;
      std::fprintf(stderr, "picture generator: the font has no glyph for a character of \"%s\"\n",
                   text.c_str());
    }
    // Tracking moves glyph i right by tracking*i, so it falls only between letters. With tracking
    // 3 over five glyphs, the last glyph moves 12 pixels.
    result[i].x += style.tracking * i;
  }
  if (count == 0) {
    *width = 0;
  } else {
    cairo_text_extents_t last;
    cairo_scaled_font_glyph_extents(font, &result.back(), 1, &last);
    *width = result.back().x + last.x_advance;
  }
  return result;
}

double Painter::textWidth(const std::string& text, const TextStyle& style) const {
  double width = 0;
  layout(text, style, &width);
  return width;
}

void Painter::textPath(double x, double baseline, const std::string& text, const TextStyle& style) const {
  double width = 0;
  std::vector<cairo_glyph_t> glyphs = layout(text, style, &width);
  double left = x;
  if (style.align == Align::Centre) left = x - width / 2;
  if (style.align == Align::Right) left = x - width;
  for (cairo_glyph_t& glyph : glyphs) {
    glyph.x += left;
    glyph.y += baseline;
  }
  cairo_new_path(cr);
  cairo_glyph_path(cr, glyphs.data(), static_cast<int>(glyphs.size()));
}

void Painter::text(double x, double baseline, const std::string& text, const TextStyle& style) const {
  textPath(x, baseline, text, style);
  if (style.outline > 0) {
    colour(style.outlineColour, style.alpha);
    // The fill drawn next covers the inner half of the centred stroke. Doubling the width
    // therefore leaves style.outline pixels showing outside the letters.
    cairo_set_line_width(cr, style.outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  colour(style.fill, style.alpha);
  cairo_fill(cr);
}

void Painter::posterText(double x, double baseline, const std::string& text, double size, double tracking,
                         const std::vector<Rgb>& fill, Rgb shadow) const {
  // This style draws the shadow: shadow-coloured text and outline, offset by 6% of size, which is
  // about 7.4 pixels at size 124.
  TextStyle style{Font::Display, size, shadow, 1, size * 0.05, shadow, tracking, Align::Centre};
  this->text(x + size * 0.06, baseline + size * 0.06, text, style);
  textPath(x, baseline, text, style);
  colour(palette::kBlack);
  cairo_set_line_width(cr, size * 0.075);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  // The gradient spans from 0.72 times size above the baseline down to the baseline, putting
  // fill's first colour near the letter tops.
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, baseline - size * 0.72, 0, baseline);
  for (size_t i = 0; i < fill.size(); ++i) {
    double offset = fill.size() > 1 ? static_cast<double>(i) / (fill.size() - 1) : 0;
    cairo_pattern_add_color_stop_rgb(gradient, offset, fill[i].r, fill[i].g, fill[i].b);
  }
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

std::vector<std::string> Painter::wrap(const std::string& text, const TextStyle& style, double width) const {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  // A word joins the current line unless the line already has text and the joined line is wider
  // than width. A lone over-wide word therefore still gets its own line. The condition start <=
  // size lets the text after the last space be handled.
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && textWidth(candidate, style) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

double Painter::paragraph(double x, double baseline, double width, double lineHeight, const std::string& text,
                          const TextStyle& style) const {
  for (const std::string& line : wrap(text, style, width)) {
    this->text(x, baseline, line, style);
    // Returns one lineHeight past the last line: three lines from 100 at 20 apart give 160.
    baseline += lineHeight;
  }
  return baseline;
}

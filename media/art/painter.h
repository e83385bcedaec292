#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "font_book.h"
#include "media/common/palette.h"

struct Point {
  double x = 0;
  double y = 0;
};

enum class Align { Left, Centre, Right };

/// How a line of text looks. Outlines are stroked under the fill so letters keep their shape.
struct TextStyle {
  Font font = Font::Body;
  double size = 20;
  Rgb fill = palette::kWhite;
  double alpha = 1;
  double outline = 0;  ///< outline width in pixels; 0 for none
  Rgb outlineColour = palette::kBlack;
  double tracking = 0;  ///< extra space after each letter, in pixels
  Align align = Align::Centre;
};

/// Drawing helpers over one cairo context: filled shapes, gradients and text in the game's
/// fonts. Text is drawn as filled outlines, anti-aliased and independent of font hinting.
class Painter {
 public:
  Painter(cairo_t* cr, const FontBook& fonts) : cr(cr), fonts(fonts) {}

  cairo_t* context() const { return cr; }

  // --- Colour and shapes ---
  void colour(Rgb c, double alpha = 1) const;
  void polygon(const std::vector<Point>& points) const;
  void fillPolygon(const std::vector<Point>& points, Rgb c, double alpha = 1) const;
  void fillRect(double x, double y, double w, double h, Rgb c, double alpha = 1) const;
  void roundedRect(double x, double y, double w, double h, double radius) const;
  void fillCircle(double x, double y, double radius, Rgb c, double alpha = 1) const;
  /// A top-to-bottom gradient through evenly spaced colours over the rectangle.
  void verticalGradient(double x, double y, double w, double h, const std::vector<Rgb>& stops) const;
  /// Diagonal hazard stripes (yellow and black) clipped to the rectangle.
  void hazardStripes(double x, double y, double w, double h, double stripe) const;
  /// A flat sun disc with a soft halo.
  void sun(double x, double y, double radius, Rgb core, Rgb halo) const;
  /// Rays of alternating light wedges from a centre, the poster-style sunburst.
  void sunburst(double x, double y, double radius, int rays, Rgb c, double alpha) const;
  /// A faceted dune band from a jagged ridge down to `bottom`; facets turned to the sun (left)
  /// take `lit`, the others `shade`.
  void lowPolyDunes(double top, double bottom, double width, double roughness, int facets, Rgb lit, Rgb shade,
                    unsigned seed) const;

  // --- Text ---
  double textWidth(const std::string& text, const TextStyle& style) const;
  /// Sets the current path to the outline of one line of text (for gradient or clipped fills).
  void textPath(double x, double baseline, const std::string& text, const TextStyle& style) const;
  /// Draws one line; x is the left edge, centre or right edge by the style's alignment.
  void text(double x, double baseline, const std::string& text, const TextStyle& style) const;
  /// Poster lettering in the display face: a hard drop shadow, a black outline and a
  /// top-to-bottom gradient through `fill`.
  void posterText(double x, double baseline, const std::string& text, double size, double tracking,
                  const std::vector<Rgb>& fill, Rgb shadow) const;
  /// Breaks text into lines no wider than `width` at spaces.
  std::vector<std::string> wrap(const std::string& text, const TextStyle& style, double width) const;
  /// Draws wrapped text; returns the baseline below the last line.
  double paragraph(double x, double baseline, double width, double lineHeight, const std::string& text,
                   const TextStyle& style) const;

  /// Number of characters so far that the chosen font could not draw; the generator fails on any.
  int missingGlyphs() const { return missing; }

 private:
  std::vector<cairo_glyph_t> layout(const std::string& text, const TextStyle& style, double* width) const;

  cairo_t* cr;
  const FontBook& fonts;
  mutable int missing = 0;
};

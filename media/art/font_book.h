#pragma once

#include <cairo.h>

#include <string>

/// The typefaces of the game's pictures.
enum class Font {
  Display,      ///< Bebas Neue Bold: titles, menus, banners
  DisplayBook,  ///< Bebas Neue Book: secondary headings
  Body,         ///< Lato Regular: running text
  BodyBold,     ///< Lato Bold: emphasis in running text
  BodyHeavy,    ///< Lato Black: small labels that must stay readable
  Mono,         ///< DejaVu Sans Mono Bold: radio read-outs and key caps
  Count
};

/// Finds each typeface through fontconfig by family and style and keeps a cairo face for it.
/// A missing family is an error, not a silent substitute: a fallback font would change every
/// picture from one machine to the next.
class FontBook {
 public:
  FontBook();
  ~FontBook();
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  /// False when a typeface could not be found; `error` names it and the package to install.
  bool ok() const { return problem.empty(); }
  const std::string& error() const { return problem; }
  cairo_font_face_t* face(Font font) const { return faces[static_cast<int>(font)]; }

 private:
  cairo_font_face_t* faces[static_cast<int>(Font::Count)] = {};
  std::string problem;
};

/*
 * Resolves each entry of a fixed table, one per Font value and in the same order, into a cairo
 * font face. The constructor walks the table in order. At the first family that cannot be found,
 * it records a message naming the package to install and stops, leaving that face and all later
 * ones null, which the destructor skips. Each face found is built from a pattern that holds only
 * the file, the index and fixed rendering options.
 */
#include "font_book.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

namespace {

struct FontRequest {
  const char* family;
  const char* style;
  const char* package;
};

constexpr FontRequest kRequests[] = {
    {"Bebas Neue", "Bold", "fonts-bebas-neue"},
    {"Bebas Neue", "Book", "fonts-bebas-neue"},
    {"Lato", "Regular", "fonts-lato"},
    {"Lato", "Bold", "fonts-lato"},
    {"Lato", "Black", "fonts-lato"},
    {"DejaVu Sans Mono", "Bold", "fonts-dejavu-core"},
};
// The build fails if the table and the Font enum differ in length; keeping the order matched is
// still up to whoever edits them.
static_assert(sizeof(kRequests) / sizeof(kRequests[0]) == static_cast<int>(Font::Count));

/// Matches family and style; returns a pattern naming only the file, with fixed rendering
/// options, so a user's fontconfig settings (hinting, sub-pixel order) cannot change the output.
FcPattern* findFontFile(const FontRequest& request) {
  FcPattern* wanted = FcPatternCreate();
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family));
  FcPatternAddString(wanted, FC_STYLE, reinterpret_cast<const FcChar8*>(request.style));
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  if (!match) return nullptr;

  FcChar8* family = nullptr;
  FcChar8* style = nullptr;
  FcChar8* file = nullptr;
  int index = 0;
  FcPattern* fixed = nullptr;
  // fontconfig returns its closest match even for a family it lacks, so a result whose family
  // differs, ignoring case, counts as not found. The style is not compared.
  if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
      FcPatternGetString(match, FC_STYLE, 0, &style) == FcResultMatch &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(request.family)) == 0) {
    // The index picks the face within a file that holds several.
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    fixed = FcPatternCreate();
    FcPatternAddString(fixed, FC_FILE, file);
    FcPatternAddInteger(fixed, FC_INDEX, index);
    FcPatternAddBool(fixed, FC_ANTIALIAS, FcTrue);
    FcPatternAddBool(fixed, FC_HINTING, FcFalse);
    FcPatternAddInteger(fixed, FC_HINT_STYLE, FC_HINT_NONE);
    FcPatternAddInteger(fixed, FC_RGBA, FC_RGBA_NONE);
  }
  FcPatternDestroy(match);
  return fixed;
}

}  // namespace

FontBook::FontBook() {
  for (int i = 0; i < static_cast<int>(Font::Count); ++i) {
    FcPattern* pattern = findFontFile(kRequests[i]);
    if (!pattern) {
      problem = std::string("font \"") + kRequests[i].family + " " + kRequests[i].style +
                "\" not found; install the Debian package " + kRequests[i].package;
      return;
    }
    // cairo keeps its own reference to the pattern.
    faces[i] = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);
  }
}

FontBook::~FontBook() {
  for (cairo_font_face_t* face : faces) {
    if (face) cairo_font_face_destroy(face);
  }
}

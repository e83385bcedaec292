// The ending: the incoming message, the epilogue crawl, the end card, the credits and the
// card that announces the unlocked mode.

#include <cmath>

#include "crawl_text.h"
#include "pictures.h"
#include "vehicle_art.h"

namespace {

/// A card announcing an unlocked mode: a hazard-edged plate, an icon on the left and the text.
void drawUnlockCard(const Painter& p, double w, double h, const char* title, const char* text) {
  // The plate fills the space between two 12-pixel hazard stripes at the top and bottom. All text
  // starts near x 170, leaving the left part free for the icon each caller draws afterwards,
  // centred at x 84.
  p.fillRect(0, 12, w, h - 24, palette::kGunmetalDark, 0.94);
  p.hazardStripes(0, 0, w, 12, 12);
  p.hazardStripes(0, h - 12, w, 12, 12);
  TextStyle small{Font::BodyHeavy, 15, palette::kTeal, 1, 0, palette::kBlack, 2.5, Align::Left};
  p.text(170, 50, "SECRET FOUND", small);
  TextStyle heading{Font::Display, 52, palette::kHazard, 1, 2.5, palette::kBlack, 2, Align::Left};
  p.text(168, 100, title, heading);
  TextStyle body{Font::BodyBold, 17, palette::kSandLight, 1, 0, palette::kBlack, 0, Align::Left};
  // Body lines are 23 pixels apart and wrap at w - 200, so they end 30 pixels short of the right
  // edge.
  p.paragraph(170, 130, w - 200, 23, text, body);
}

void drawPigFace(const Painter& p, double x, double y) {
  // Both pinks are sand blended toward red, the darker one further; it is used for the ears and
  // snout.
  const Rgb pink = palette::kSand.mix(palette::kRed, 0.3);
  const Rgb pinkDark = palette::kSand.mix(palette::kRed, 0.55);
  // The ears are drawn first so the head circle drawn next covers their bases.
  p.fillPolygon({{x - 46, y - 30}, {x - 40, y - 70}, {x - 12, y - 44}}, pinkDark);
  p.fillPolygon({{x + 46, y - 30}, {x + 40, y - 70}, {x + 12, y - 44}}, pinkDark);
  p.fillCircle(x, y, 52, pink);
  p.fillCircle(x - 18, y - 14, 6, palette::kBlack);
  p.fillCircle(x + 18, y - 14, 6, palette::kBlack);
  p.fillCircle(x - 16, y - 16, 2, palette::kWhite);
  p.fillCircle(x + 20, y - 16, 2, palette::kWhite);
  cairo_t* cr = p.context();
  // The snout is a 24-pixel circle squashed to 0.7 of its height about y + 16. Save/restore keeps
  // the squash from reaching the nostrils drawn after it.
  cairo_save(cr);
  cairo_translate(cr, x, y + 16);
  cairo_scale(cr, 1, 0.7);
  p.fillCircle(0, 0, 24, pinkDark);
  cairo_restore(cr);
  p.fillCircle(x - 9, y + 16, 5, palette::kRustDark);
  p.fillCircle(x + 9, y + 16, 5, palette::kRustDark);
  // A tank commander's helmet, so there is no doubt whose pig it is.
  p.fillPolygon({{x - 40, y - 34}, {x - 30, y - 56}, {x + 30, y - 56}, {x + 40, y - 34}}, palette::kOlive);
  p.fillRect(x - 42, y - 38, 84, 6, palette::kTeal);
}

}  // namespace

void drawIncomingMessage(const Painter& p, double w, double h) {
  cairo_t* cr = p.context();
  // The panel is inset 3 pixels so the 4-pixel teal border fits inside the picture.
  p.roundedRect(3, 3, w - 6, h - 6, 10);
  p.colour(palette::kGunmetalDark, 0.92);
  cairo_fill_preserve(cr);
  p.colour(palette::kTeal);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // A mast sending out waves.
  p.fillPolygon({{52, 92}, {60, 40}, {68, 92}}, palette::kTeal);
  p.fillCircle(60, 40, 6, palette::kHazard);
  for (int i = 0; i < 3; ++i) {
    // Each ring is two quarter arcs about the mast tip at (60, 40). The left arc spans 0.75π to
    // 1.25π, centred on π, and the right arc spans -0.25π to 0.25π, centred on 0. The radii grow
    // 14, 23, 32 while the opacity falls 1, 0.75, 0.5.
    for (double side : {-1.0, 1.0}) {
      cairo_new_path(cr);
      double start = side < 0 ? M_PI * 0.75 : -M_PI * 0.25;
      cairo_arc(cr, 60, 40, 14 + i * 9, start, start + M_PI / 2);
      p.colour(palette::kTeal, 1 - i * 0.25);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  }
  TextStyle heading{Font::Display, 42, palette::kWhite, 1, 0, palette::kBlack, 2, Align::Left};
  p.text(108, 58, "INCOMING", heading);
  p.text(108, 92, "MESSAGE",
         TextStyle{Font::Display, 42, palette::kTeal, 1, 0, palette::kBlack, 2, Align::Left});
  TextStyle channel{Font::Mono, 13, palette::kSand, 1, 0, palette::kBlack, 0, Align::Left};
  p.text(250, 88, "CH 7 /", channel);
  p.text(250, 104, "CINDER WELLS", channel);
  (void)h;
}

void drawEpilogueCrawl(const Painter& p, double w, double /*h*/) {
  // Every block is pinned: the heading at 200, the passages 180 rows apart from 290, and the
  // closing line at 1010. Each passage therefore keeps its place whatever the length of the one
  // above.
  const CrawlBlock epilogue[] = {
      {CrawlKind::Heading, 200, "FROM CINDER WELLS, TO THE PILOT"},
      {CrawlKind::Text, 290,
       "The fortress is silent. General Al's last machine lies burning in the sand, and the factories "
       "beneath the dunes have gone dark for good."},
      {CrawlKind::Text, 470,
       "Word is running from well to well: the roads are open, the water flows again, and the towns "
       "of the Red Sands are free."},
      {CrawlKind::Text, 650,
       "Nobody here knows where you went. Some say an old hover tank is back in the solar fields, "
       "sweeping sand as if nothing had happened."},
      {CrawlKind::Text, 830,
       "But when the wind rises and the dust runs over the dunes, the children of Cinder Wells point "
       "at the horizon and say your name."},
      {CrawlKind::Closing, 1010, "THANK YOU, DUSTRUNNER."},
  };
  drawCrawl(p, w, epilogue, static_cast<int>(sizeof(epilogue) / sizeof(epilogue[0])));
}

void drawTheEnd(const Painter& p, double w, double h) {
  // A striped half sun going down on the horizon under the words, rays behind it, and the
  // hover tank small against it, heading home.
  cairo_t* cr = p.context();
  const double horizon = 172;
  const double radius = 66;
  // Everything up to the restore is clipped to the sky above the horizon at 172, so the rays and
  // the disc stop at the ground line.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, horizon);
  cairo_clip(cr);
  p.sunburst(w / 2, horizon, 230, 28, palette::kOchre, 0.28);
  // The disc, hot yellow at the top to red at the horizon, cut by widening bands as it sets.
  cairo_new_path(cr);
  // In cairo's y-down space, angles π to 2π run over the top, so this is the upper half disc from
  // y 106 to 172. Clipping to it intersects with the sky clip.
  cairo_arc(cr, w / 2, horizon, radius, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  // The sky rectangle plus four band rectangles are filled with the even-odd rule. The band areas
  // are covered twice and so stay empty, giving gaps 2 to 5 pixels high at rows 134, 146, 156 and
  // 165 that widen toward the horizon.
  cairo_rectangle(cr, 0, 0, w, horizon);
  const double bands[][2] = {{134, 2}, {146, 3}, {156, 4}, {165, 5}};
  for (const auto& band : bands) cairo_rectangle(cr, 0, band[0], w, band[1]);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // The gradient spans the disc's height, from its top at 106 down to the horizon at 172.
  cairo_pattern_t* heat = cairo_pattern_create_linear(0, horizon - radius, 0, horizon);
  cairo_pattern_add_color_stop_rgb(heat, 0, palette::kHazard.r, palette::kHazard.g, palette::kHazard.b);
  cairo_pattern_add_color_stop_rgb(heat, 0.55, palette::kOchre.r, palette::kOchre.g, palette::kOchre.b);
  cairo_pattern_add_color_stop_rgb(heat, 1, palette::kRed.r, palette::kRed.g, palette::kRed.b);
  cairo_set_source(cr, heat);
  cairo_fill(cr);
  cairo_pattern_destroy(heat);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_restore(cr);
  // Ground: the horizon line, a dark band of dunes and the tank's silhouette on the ridge.
  p.fillRect(20, horizon, w - 40, 3, palette::kOchre);
  p.fillPolygon({{40, horizon + 3}, {w - 40, horizon + 3}, {w - 70, horizon + 16}, {70, horizon + 16}},
                palette::kRustDark, 0.9);
  // A tank drawn in black alone reads as a silhouette against the sunset.
  const TankLook shadow{palette::kBlack, palette::kBlack, palette::kBlack, true};
  drawHoverTank(p, 300, horizon + 1, 0.16, false, shadow);
  p.posterText(w / 2, 98, "THE END", 96, 4, {palette::kSandLight, palette::kSand, palette::kOchre},
               palette::kRustDark);
  (void)h;
}

void drawCredits(const Painter& p, double w, double /*h*/) {
  // The credits rise 30.8 pixels a second and fade out after 50 s: the closing line is pinned
  // where it has reached the middle of the screen by then.
  const CrawlBlock credits[] = {
      {CrawlKind::Title, 72, "DUSTRUNNER"},
      {CrawlKind::Text, 0, "a Lumenforge game"},
      {CrawlKind::Heading, 0, "MADE BY"},
      {CrawlKind::Text, 0,
       "the Lumenforge team: every picture, sound and tune drawn and played by our own code"},
      {CrawlKind::Heading, 0, "BUILT ON FREE SOFTWARE"},
      {CrawlKind::Credit, 0, "Irrlicht Engine - zlib licence"},
      {CrawlKind::Credit, 0, "OpenAL Soft - GNU LGPL 2.1 or later"},
      {CrawlKind::Credit, 0, "libsndfile - GNU LGPL 2.1 or later"},
      {CrawlKind::Credit, 0, "Cairo - GNU LGPL 2.1 or Mozilla Public License 1.1"},
      {CrawlKind::Credit, 0, "FreeType - FreeType License"},
      {CrawlKind::Credit, 0, "Fontconfig - MIT-style licence"},
      {CrawlKind::Credit, 0, "libpng - libpng licence"},
      {CrawlKind::Credit, 0, "libjpeg-turbo - IJG and BSD-style licences"},
      {CrawlKind::Credit, 0, "zlib - zlib licence"},
      {CrawlKind::Credit, 0, "GoogleTest - BSD 3-Clause licence"},
      {CrawlKind::Credit, 0, "Bebas Neue, Lato - SIL Open Font License 1.1"},
      {CrawlKind::Credit, 0, "DejaVu fonts - Bitstream Vera licence"},
      {CrawlKind::Credit, 0, "Debian GNU/Linux"},
      {CrawlKind::Text, 884, "Thanks to everyone who writes and shares free software."},
      {CrawlKind::Closing, 1010, "THANKS FOR PLAYING"},
  };
  // Only the title at 72, the thanks line at 884 and the closing line at 1010 are pinned. Every
  // other block follows the one above, so adding credits moves the lines after them down only as
  // far as the thanks line.
  drawCrawl(p, w, credits, static_cast<int>(sizeof(credits) / sizeof(credits[0])));
}

void drawCannonUnlocked(const Painter& p, double w, double h) {
  drawUnlockCard(p, w, h, "CANNON MODE UNLOCKED",
                 "Your air-blast gun now fires cannon shells. Pick your save slot and choose Continue to "
                 "fight the desert again with it.");
  // The rays and the shell share the icon centre at x 84. The shell is drawn 3.2 times its size
  // and tilted by -π/4.
  p.sunburst(84, h / 2, 70, 18, palette::kHazard, 0.25);
  drawShell(p, 84, h / 2, 3.2, -M_PI / 4);
}

void drawPigUnlocked(const Painter& p, double w, double h) {
  drawUnlockCard(p, w, h, "PIG MODE UNLOCKED",
                 "Your hover tank is now a pig: faster, heavier and much louder. Pick your save slot and "
                 "choose Continue to ride it.");
  // The face is lowered 10 pixels to make room for the ears, which rise 70 pixels above its
  // centre.
  drawPigFace(p, 84, h / 2 + 10);
}

// The three story illustrations of the intro: the enemy general, our pilot, the hover tank.
// The game shows them under the crawl at brightness 150, which scales both colour and alpha, so
// they reach the screen at about a third of their light: they are drawn bright and bold, with
// the subject and captions right of the crawl's strip.

#include <cmath>

#include "intro_layout.h"
#include "media/common/seeded_random.h"
#include "pictures.h"
#include "vehicle_art.h"

namespace {

const Rgb kSkinLight = Rgb::hex(0xD99A6C);
const Rgb kSkinShade = Rgb::hex(0x9A5A3C);

std::vector<Point> mirrored(const std::vector<Point>& points, double axis) {
  std::vector<Point> result;
  for (auto it = points.rbegin(); it != points.rend(); ++it) result.push_back({2 * axis - it->x, it->y});
  return result;
}

void fillStar(const Painter& p, double x, double y, double outer, double inner, Rgb c) {
  std::vector<Point> star;
  for (int i = 0; i < 10; ++i) {
    double radius = i % 2 ? inner : outer;
    double angle = -M_PI / 2 + i * M_PI / 5;
    star.push_back({x + std::cos(angle) * radius, y + std::sin(angle) * radius});
  }
  p.fillPolygon(star, c);
}

/// Factory chimneys, smoke and tank hulls along a horizon, as one dark silhouette.
void drawWarHorizon(const Painter& p, double horizon, double width, Rgb c) {
  SeededRandom random(7);
  for (double x = 0; x < width; x += random.uniform(50, 90)) {
    double stackHeight = random.uniform(40, 95);
    p.fillRect(x, horizon - stackHeight, 14, stackHeight, c);
    for (int puff = 0; puff < 4; ++puff) {
      p.fillCircle(x + 7 + puff * 9, horizon - stackHeight - 10 - puff * 16, 9 + puff * 5, c,
                   0.35 - puff * 0.07);
    }
    p.fillRect(x + 16, horizon - stackHeight * 0.45, random.uniform(30, 50), stackHeight * 0.45, c);
  }
  for (double x = 20; x < width; x += 110) {
    p.fillPolygon({{x, horizon}, {x + 46, horizon}, {x + 40, horizon - 10}, {x + 6, horizon - 10}}, c);
    p.fillRect(x + 14, horizon - 18, 18, 9, c);
    p.fillRect(x + 30, horizon - 16, 24, 3, c);
  }
}

/// Darkens the strip the crawl runs in and fades out to its right, so the crawl's lines read
/// against a calm, dim ground whatever passes under them.
void drawClearStrip(const Painter& p, double h) {
  cairo_t* cr = p.context();
  const double fadeEnd = intro_layout::kClearRight + 120;
  cairo_pattern_t* veil = cairo_pattern_create_linear(0, 0, fadeEnd, 0);
  cairo_pattern_add_color_stop_rgba(veil, 0, 0, 0, 0, 0.42);
  cairo_pattern_add_color_stop_rgba(veil, intro_layout::kClearRight / fadeEnd, 0, 0, 0, 0.34);
  cairo_pattern_add_color_stop_rgba(veil, 1, 0, 0, 0, 0);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, fadeEnd, h);
  cairo_set_source(cr, veil);
  cairo_fill(cr);
  cairo_pattern_destroy(veil);
}

/// The general from the chest up, drawn on a 640 x 480 frame with his face at (320, 260).
void drawGeneralFigure(const Painter& p) {
  // Greatcoat, lapels and the shirt's red collar.
  const Rgb coat = palette::kGunmetalDark;
  p.fillPolygon(
      {{60, 480}, {104, 402}, {196, 362}, {262, 350}, {378, 350}, {444, 362}, {536, 402}, {580, 480}}, coat);
  p.fillPolygon({{60, 480}, {104, 402}, {196, 362}, {200, 372}, {114, 410}, {74, 480}}, palette::kRed, 0.8);
  p.fillPolygon({{536, 402}, {580, 480}, {566, 480}, {526, 410}, {444, 372}, {444, 362}}, palette::kRed, 0.8);
  const std::vector<Point> lapel = {{262, 350}, {300, 352}, {322, 440}, {262, 480}, {214, 480}, {244, 400}};
  p.fillPolygon(lapel, palette::kGunmetal);
  p.fillPolygon(mirrored(lapel, 320), palette::kGunmetal.mix(palette::kBlack, 0.3));
  p.fillPolygon({{292, 352}, {348, 352}, {320, 436}}, palette::kRedDark);
  p.fillPolygon({{312, 362}, {328, 362}, {334, 420}, {320, 436}, {306, 420}}, palette::kBlack);
  // Gold epaulettes with fringes.
  const std::vector<Point> epaulette = {{110, 398}, {204, 366}, {214, 386}, {124, 418}};
  for (bool right : {false, true}) {
    std::vector<Point> shape = right ? mirrored(epaulette, 320) : epaulette;
    p.fillPolygon(shape, palette::kHazard);
    for (int i = 0; i < 9; ++i) {
      double t = i / 8.0;
      double x = 124 + (214 - 124) * t;
      double y = 418 + (386 - 418) * t;
      if (right) x = 640 - x;
      p.fillRect(x - 2, y, 4, 16, palette::kOchre);
    }
  }
  // Medal bars and medals.
  const Rgb ribbons[] = {palette::kRed, palette::kHazard, palette::kOlive,
                         palette::kRed, palette::kOchre,  palette::kGunmetalLight};
  for (int i = 0; i < 6; ++i) {
    double x = 372 + (i % 3) * 24;
    double y = 400 + (i / 3) * 12;
    p.fillRect(x, y, 22, 9, ribbons[i]);
  }
  for (int i = 0; i < 3; ++i) fillStar(p, 384 + i * 24, 444, 9, 4, palette::kHazard);

  // Neck and the high collar.
  p.fillPolygon({{288, 318}, {352, 318}, {350, 358}, {290, 358}}, kSkinShade);
  const std::vector<Point> collar = {{258, 344}, {300, 332}, {312, 372}, {266, 370}};
  p.fillPolygon(collar, coat);
  p.fillPolygon(mirrored(collar, 320), coat);
  p.fillPolygon({{270, 352}, {292, 346}, {296, 360}, {274, 362}}, palette::kRed);
  p.fillPolygon({{370, 352}, {348, 346}, {344, 360}, {366, 362}}, palette::kRed);

  // Head: flat facets, lit from the sun behind and the fires below.
  p.fillPolygon({{242, 214}, {254, 212}, {258, 252}, {246, 248}}, kSkinShade);
  p.fillPolygon({{398, 214}, {386, 212}, {382, 252}, {394, 248}}, kSkinShade);
  p.fillPolygon({{252, 196}, {320, 196}, {320, 326}, {302, 326}, {278, 306}, {256, 262}}, kSkinLight);
  p.fillPolygon({{320, 196}, {388, 196}, {384, 262}, {362, 306}, {338, 326}, {320, 326}}, kSkinShade);
  p.fillPolygon({{256, 262}, {298, 252}, {278, 306}}, kSkinLight.mix(kSkinShade, 0.4));
  p.fillPolygon({{384, 262}, {342, 252}, {362, 306}}, kSkinShade.mix(palette::kBlack, 0.2));
  p.fillPolygon({{278, 306}, {302, 326}, {338, 326}, {362, 306}, {320, 300}}, palette::kRed, 0.35);
  p.fillPolygon({{320, 218}, {334, 262}, {306, 262}}, kSkinShade.mix(palette::kBlack, 0.15));
  // A scar across the right cheek.
  cairo_t* cr = p.context();
  cairo_new_path(cr);
  cairo_move_to(cr, 350, 250);
  cairo_line_to(cr, 366, 284);
  p.colour(palette::kSkyLow, 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Brows drawn down into a frown, mirrored lenses catching the red sun.
  p.fillPolygon({{256, 200}, {316, 212}, {316, 220}, {256, 208}}, palette::kBlack);
  p.fillPolygon({{384, 200}, {324, 212}, {324, 220}, {384, 208}}, palette::kBlack);
  const std::vector<Point> lens = {{260, 214}, {314, 220}, {310, 242}, {268, 242}};
  p.fillPolygon(lens, palette::kBlack);
  p.fillPolygon(mirrored(lens, 320), palette::kBlack);
  p.fillRect(312, 222, 16, 5, palette::kBlack);
  p.fillPolygon({{272, 238}, {290, 216}, {298, 217}, {280, 240}}, palette::kRed);
  p.fillPolygon({{334, 238}, {352, 217}, {360, 218}, {342, 240}}, palette::kRed);
  fillStar(p, 366, 224, 10, 2, palette::kWhite);
  // Moustache and a hard mouth.
  p.fillPolygon(
      {{284, 274}, {320, 266}, {356, 274}, {368, 296}, {346, 284}, {320, 286}, {294, 284}, {272, 296}},
      palette::kBlack);
  p.fillPolygon({{300, 300}, {340, 300}, {344, 306}, {296, 306}}, palette::kRustDark);

  // Peaked cap: crown, red band, glossy visor and the badge.
  p.fillPolygon({{236, 180}, {404, 180}, {424, 140}, {372, 116}, {268, 116}, {216, 140}}, palette::kGunmetal);
  p.fillPolygon({{216, 140}, {268, 116}, {372, 116}, {424, 140}, {380, 132}, {260, 132}},
                palette::kGunmetalLight);
  p.fillPolygon({{244, 178}, {396, 178}, {392, 200}, {248, 200}}, palette::kRed);
  p.fillPolygon({{244, 198}, {396, 198}, {412, 216}, {228, 216}}, palette::kBlack);
  p.fillPolygon({{250, 200}, {390, 200}, {394, 204}, {246, 204}}, palette::kGunmetalLight);
  p.fillCircle(320, 160, 20, palette::kHazard);
  p.fillCircle(320, 160, 15, palette::kRedDark);
  fillStar(p, 320, 161, 12, 5, palette::kHazard);
}

}  // namespace

void drawGeneralAl(const Painter& p, double w, double h) {
  cairo_t* cr = p.context();
  // The general stands right of the crawl's strip, his red sun behind him.
  const double cx = 516;
  p.verticalGradient(0, 0, w, h, {palette::kRedDark, palette::kRed, palette::kOchre});
  p.sunburst(cx, 300, 760, 36, palette::kRedDark, 0.35);
  p.sun(cx, 282, 140, palette::kRed.mix(palette::kOchre, 0.35), palette::kHazard);
  drawWarHorizon(p, 392, w, palette::kRustDark);
  p.lowPolyDunes(392, h, w, 8, 9, palette::kRustDark, palette::kBlack, 31);
  drawClearStrip(p, h);
  cairo_save(cr);
  cairo_translate(cr, cx, h);
  cairo_scale(cr, 0.8, 0.8);
  cairo_translate(cr, -320, -480);
  drawGeneralFigure(p);
  cairo_restore(cr);

  TextStyle caption{Font::Display, 44, palette::kHazard, 1, 3, palette::kBlack, 2, Align::Right};
  p.text(w - 22, 58, "GENERAL AL", caption);
  TextStyle sub{Font::BodyHeavy, 13, palette::kSandLight, 1, 2, palette::kBlack, 2, Align::Right};
  p.text(w - 24, 80, "LORD OF THE MACHINES", sub);
}

void drawPilotShot(const Painter& p, double w, double h) {
  cairo_t* cr = p.context();
  // Inside the canopy at sunrise: the pilot sits right of the crawl's strip and looks out over
  // it towards the low sun; the desert and the dashboard under the strip stay plain.
  p.verticalGradient(0, 0, w, 340, {palette::kSkyHigh, palette::kSkyLow});
  p.sun(380, 318, 30, palette::kSkyLow.mix(palette::kHazard, 0.25), palette::kHazard);
  const Rgb haze = palette::kSand.mix(palette::kSkyLow, 0.5);
  p.lowPolyDunes(318, 372, w, 8, 9, haze, palette::kOchre.mix(palette::kSkyLow, 0.45), 11);
  p.lowPolyDunes(352, h, w, 8, 6, palette::kSand, palette::kOchre, 12);
  // Canopy frame: a dark arch and one strut on the far side.
  const Rgb frame = palette::kGunmetalDark;
  p.fillPolygon({{0, 0}, {w, 0}, {w, 26}, {0, 44}}, frame);
  p.fillPolygon({{0, 44}, {w, 26}, {w, 32}, {0, 50}}, palette::kGunmetal);
  p.fillPolygon({{0, 0}, {12, 0}, {12, h}, {0, h}}, frame);
  p.fillPolygon({{604, 26}, {w, 26}, {w, 250}}, frame);
  // The dashboard: a plain dark shelf with two dim gauges.
  p.fillPolygon({{0, 394}, {w, 372}, {w, h}, {0, h}}, palette::kGunmetalDark);
  p.fillPolygon({{0, 394}, {w, 372}, {w, 378}, {0, 400}}, palette::kGunmetal);
  for (int i = 0; i < 2; ++i) {
    const double gx = 96 + i * 120;
    const double gy = 438 - i * 4;
    p.fillCircle(gx, gy, 22, palette::kGunmetal);
    p.fillCircle(gx, gy, 18, palette::kTealDark.mix(palette::kGunmetalDark, 0.5));
    cairo_new_path(cr);
    cairo_move_to(cr, gx, gy);
    cairo_line_to(cr, gx - 10 + i * 20, gy - 12);
    p.colour(palette::kTeal, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  drawClearStrip(p, h);

  // Flight suit, harness, chest strap and the unit patch.
  p.fillPolygon({{334, h}, {352, 412}, {394, 374}, {452, 354}, {560, 354}, {616, 374}, {w, 396}, {w, h}},
                palette::kOlive);
  p.fillPolygon({{560, 354}, {616, 374}, {w, 396}, {w, h}, {580, h}, {566, 400}}, palette::kOliveDark);
  p.fillPolygon({{334, h}, {352, 412}, {394, 374}, {384, 430}, {370, h}},
                palette::kOlive.mix(palette::kWhite, 0.12));
  p.fillPolygon({{436, 358}, {460, 356}, {446, h}, {420, h}}, palette::kBlack);
  p.fillPolygon({{556, 358}, {580, 362}, {596, h}, {572, h}}, palette::kBlack);
  p.fillPolygon({{380, 438}, {w, 426}, {w, 440}, {382, 452}}, palette::kHazard);
  p.fillPolygon({{596, 390}, {628, 392}, {626, 422}, {594, 420}}, palette::kTeal);
  fillStar(p, 611, 406, 10, 4, palette::kWhite);
  // The neck ring the helmet locks onto: solid, inside the suit's outline.
  p.roundedRect(432, 326, 150, 40, 12);
  p.colour(palette::kGunmetal);
  cairo_fill(cr);
  p.fillRect(440, 356, 134, 6, palette::kGunmetalDark);

  // Helmet shell, lit from the sun on the left.
  const double hx = 500;
  const double hy = 222;
  auto shell = [&]() {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_scale(cr, 102, 116);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
  };
  shell();
  p.colour(palette::kSand.mix(palette::kOchre, 0.35));
  cairo_fill(cr);
  cairo_save(cr);
  shell();
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, hx - 22, hy - 16);
  cairo_scale(cr, 96, 108);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  p.colour(palette::kSandLight);
  cairo_fill(cr);
  // The crown's hazard stripe, running from the brow over to the back.
  cairo_new_path(cr);
  cairo_move_to(cr, 420, 150);
  cairo_curve_to(cr, 456, 112, 548, 110, 606, 196);
  p.colour(palette::kHazard);
  cairo_set_line_width(cr, 26);
  cairo_stroke_preserve(cr);
  p.colour(palette::kBlack);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_restore(cr);
  shell();
  p.colour(palette::kGunmetalDark);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);

  // The opening for the face, lined in black rubber.
  const std::vector<Point> opening = {{398, 170}, {446, 156}, {506, 160}, {520, 236},
                                      {508, 312}, {452, 334}, {404, 318}, {390, 250}};
  p.fillPolygon(opening, palette::kGunmetalDark);
  // The face: three-quarter view, looking left, the near cheek in shade.
  const std::vector<Point> face = {{404, 178}, {446, 166}, {498, 170}, {510, 236},
                                   {500, 304}, {452, 324}, {410, 310}, {398, 250}};
  p.fillPolygon(face, kSkinLight);
  p.fillPolygon({{470, 168}, {498, 170}, {510, 236}, {500, 304}, {476, 316}, {486, 240}}, kSkinShade);
  // Brows and eyes.
  p.fillPolygon({{410, 204}, {436, 198}, {438, 205}, {412, 210}}, palette::kRustDark);
  p.fillPolygon({{448, 198}, {486, 200}, {486, 207}, {450, 206}}, palette::kRustDark);
  p.fillPolygon({{414, 222}, {424, 214}, {436, 218}, {430, 228}, {418, 228}}, palette::kWhite);
  p.fillCircle(424, 221, 4.5, palette::kGunmetalDark);
  p.fillPolygon({{452, 220}, {466, 212}, {482, 216}, {476, 228}, {458, 229}}, palette::kWhite);
  p.fillCircle(465, 220, 5.5, palette::kGunmetalDark);
  p.fillCircle(466.5, 218.5, 1.6, palette::kWhite);
  // The nose: its bridge from between the eyes, a lit ridge and a shadow on the near side.
  p.fillPolygon({{440, 222}, {446, 222}, {430, 262}, {410, 266}, {418, 256}},
                kSkinLight.mix(palette::kWhite, 0.15));
  p.fillPolygon({{446, 222}, {452, 240}, {440, 266}, {430, 262}}, kSkinShade.mix(kSkinLight, 0.4));
  // Visor: tinted glass over the eyes, hinged on the helmet's side, the face showing through.
  const std::vector<Point> visor = {{394, 172}, {448, 158}, {510, 164}, {520, 244},
                                    {476, 256}, {410, 262}, {392, 230}};
  p.polygon(visor);
  cairo_pattern_t* glass = cairo_pattern_create_linear(0, 158, 0, 262);
  cairo_pattern_add_color_stop_rgba(glass, 0, palette::kTealDark.r, palette::kTealDark.g,
                                    palette::kTealDark.b, 0.75);
  cairo_pattern_add_color_stop_rgba(glass, 0.45, palette::kTeal.r, palette::kTeal.g, palette::kTeal.b, 0.32);
  cairo_pattern_add_color_stop_rgba(glass, 1, palette::kTeal.r, palette::kTeal.g, palette::kTeal.b, 0.22);
  cairo_set_source(cr, glass);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glass);
  cairo_save(cr);
  cairo_clip(cr);
  p.fillPolygon({{420, 150}, {446, 150}, {410, 270}, {390, 270}}, palette::kWhite, 0.35);
  p.fillPolygon({{454, 150}, {464, 150}, {430, 270}, {422, 270}}, palette::kWhite, 0.22);
  cairo_restore(cr);
  p.polygon(visor);
  p.colour(palette::kGunmetalDark);
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  p.fillCircle(534, 206, 9, palette::kGunmetal);
  p.fillCircle(534, 206, 4, palette::kGunmetalLight);
  // Ear cup with the radio's teal ring.
  p.fillCircle(556, 262, 27, palette::kGunmetal);
  p.fillCircle(556, 262, 20, palette::kGunmetalLight);
  p.fillCircle(556, 262, 9, palette::kTeal);

  // Breathing mask over mouth and chin, its valve to the front.
  const std::vector<Point> mask = {{400, 270}, {446, 258}, {500, 268}, {506, 300},
                                   {470, 326}, {428, 330}, {404, 314}};
  p.fillPolygon(mask, palette::kGunmetal);
  p.fillPolygon({{400, 270}, {446, 258}, {500, 268}, {498, 276}, {446, 266}, {402, 278}},
                palette::kGunmetalLight);
  p.polygon(mask);
  p.colour(palette::kGunmetalDark);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  p.fillCircle(420, 300, 13, palette::kGunmetalDark);
  p.fillCircle(420, 300, 8, palette::kGunmetalLight);
  // The hose: one corrugated tube from the valve down to the chest connector, ribbed along its
  // length.
  const Point h0{414, 310}, h1{372, 352}, h2{388, 418}, h3{452, 424};
  auto along = [&](double t) {
    const double u = 1 - t;
    return Point{u * u * u * h0.x + 3 * u * u * t * h1.x + 3 * u * t * t * h2.x + t * t * t * h3.x,
                 u * u * u * h0.y + 3 * u * u * t * h1.y + 3 * u * t * t * h2.y + t * t * t * h3.y};
  };
  cairo_new_path(cr);
  cairo_move_to(cr, h0.x, h0.y);
  cairo_curve_to(cr, h1.x, h1.y, h2.x, h2.y, h3.x, h3.y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  p.colour(palette::kGunmetalDark);
  cairo_set_line_width(cr, 19);
  cairo_stroke_preserve(cr);
  p.colour(palette::kGunmetal);
  cairo_set_line_width(cr, 13);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  const int ribs = 22;
  for (int i = 1; i < ribs; ++i) {
    const Point a = along((i - 0.5) / ribs);
    const Point b = along((i + 0.5) / ribs);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const Point mid = along(static_cast<double>(i) / ribs);
    const double nx = -dy / length * 7;
    const double ny = dx / length * 7;
    cairo_new_path(cr);
    cairo_move_to(cr, mid.x - nx, mid.y - ny);
    cairo_line_to(cr, mid.x + nx, mid.y + ny);
    p.colour(palette::kGunmetalLight);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  p.roundedRect(444, 412, 30, 22, 4);
  p.colour(palette::kGunmetalLight);
  cairo_fill(cr);
  p.fillRect(450, 418, 18, 10, palette::kGunmetalDark);

  TextStyle caption{Font::Display, 44, palette::kWhite, 1, 3, palette::kBlack, 2, Align::Right};
  p.text(w - 22, 74, "THE PILOT", caption);
  TextStyle sub{Font::BodyHeavy, 13, palette::kTeal, 1, 2, palette::kBlack, 2, Align::Right};
  p.text(w - 24, 95, "CINDER WELLS", sub);
}

void drawTankShot(const Painter& p, double w, double h) {
  // The tank charges right of the crawl's strip with the sun behind its turret; its dust trail
  // and the distant mesas are all that reach into the strip.
  p.verticalGradient(0, 0, w, 320,
                     {palette::kSkyHigh.mix(palette::kRust, 0.25), palette::kSkyHigh, palette::kSkyLow});
  p.sunburst(480, 230, 900, 40, palette::kSkyLow, 0.14);
  p.sun(480, 230, 58, palette::kSkyLow.mix(palette::kHazard, 0.25), palette::kHazard);
  // Distant mesas in the haze, then three ranks of dunes.
  const Rgb haze = palette::kOchre.mix(palette::kSkyLow, 0.45);
  p.fillPolygon({{150, 300}, {176, 258}, {240, 254}, {262, 300}}, haze);
  p.fillPolygon({{560, 300}, {574, 272}, {622, 268}, {640, 300}}, haze);
  p.fillPolygon({{0, 300}, {0, 276}, {40, 272}, {70, 300}}, haze);
  p.lowPolyDunes(296, 360, w, 10, 12, palette::kSand.mix(palette::kSkyLow, 0.4),
                 palette::kOchre.mix(palette::kSkyLow, 0.4), 21);
  p.lowPolyDunes(340, 420, w, 12, 8, palette::kSand, palette::kOchre, 22);
  p.lowPolyDunes(400, h, w, 12, 6, palette::kSandLight, palette::kOchre, 23);
  drawClearStrip(p, h);
  // Dust thrown up behind the tank, biggest and faintest farthest back.
  SeededRandom random(5);
  for (int i = 0; i < 22; ++i) {
    double t = i / 21.0;
    double x = 372 - t * 300 + random.uniform(-12, 12);
    double y = 396 - t * 36 + random.uniform(-14, 8);
    p.fillCircle(x, y, 14 + t * 30, i % 3 ? palette::kSandLight : palette::kSand, 0.6 - t * 0.45);
  }
  drawHoverTank(p, 474, 414, 1.0, false, playerTankLook());
  // The air blast: rings leaving the nozzle, knocking an enemy shell back.
  cairo_t* cr = p.context();
  for (int i = 0; i < 3; ++i) {
    double x = 616 + i * 14;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, 328);
    cairo_scale(cr, 0.45, 1);
    cairo_arc(cr, 0, 0, 30 + i * 9, -M_PI / 2, M_PI / 2);
    cairo_restore(cr);
    p.colour(palette::kTeal, 0.85 - i * 0.2);
    cairo_set_line_width(cr, 5 - i);
    cairo_stroke(cr);
  }

  TextStyle caption{Font::Display, 44, palette::kWhite, 1, 3, palette::kBlack, 2, Align::Right};
  p.text(w - 22, 62, "THE DUSTRUNNER", caption);
  TextStyle sub{Font::BodyHeavy, 13, palette::kTeal, 1, 2, palette::kBlack, 2, Align::Right};
  p.text(w - 24, 84, "AIR-BLAST HOVER TANK", sub);
}

// The three story illustrations of the intro: the enemy general, our pilot, the hover tank.
// The game shows them dimmed to about 60 % under the crawl, so they are drawn bright and bold.

#include <cmath>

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

}  // namespace

void drawGeneralAl(const Painter& p, double w, double h) {
  p.verticalGradient(0, 0, w, h, {palette::kRedDark, palette::kRed, palette::kOchre});
  p.sunburst(320, 250, 700, 36, palette::kRedDark, 0.35);
  p.sun(320, 240, 165, palette::kRed.mix(palette::kOchre, 0.35), palette::kHazard);
  drawWarHorizon(p, 392, w, palette::kRustDark);
  p.lowPolyDunes(392, h, w, 8, 9, palette::kRustDark, palette::kBlack, 31);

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

  TextStyle caption{Font::Display, 44, palette::kHazard, 1, 3, palette::kBlack, 2, Align::Left};
  p.text(24, 60, "GENERAL AL", caption);
  TextStyle sub{Font::BodyHeavy, 13, palette::kSandLight, 1, 2, palette::kBlack, 2, Align::Left};
  p.text(26, 82, "LORD OF THE MACHINES", sub);
}

void drawPilotShot(const Painter& p, double w, double h) {
  // Outside the canopy: the morning desert.
  p.verticalGradient(0, 0, w, 330, {palette::kSkyHigh, palette::kSkyLow});
  p.sun(470, 150, 46, palette::kWhite, palette::kHazard);
  p.lowPolyDunes(300, 360, w, 12, 10, palette::kSand, palette::kOchre, 11);
  p.lowPolyDunes(335, h, w, 10, 7, palette::kSandLight, palette::kOchre, 12);

  // Canopy frame.
  const Rgb frame = palette::kGunmetalDark;
  p.fillPolygon({{0, 0}, {w, 0}, {w, 34}, {0, 70}}, frame);
  p.fillPolygon({{0, 70}, {56, 64}, {150, h}, {0, h}}, frame);
  p.fillPolygon({{560, 34}, {w, 34}, {w, h}, {606, h}}, frame);
  p.fillPolygon({{56, 64}, {64, 63}, {158, h}, {150, h}}, palette::kGunmetalLight);
  // Instrument panel with glowing read-outs.
  p.fillPolygon({{0, 392}, {w, 368}, {w, h}, {0, h}}, palette::kGunmetal);
  p.fillPolygon({{0, 392}, {w, 368}, {w, 378}, {0, 402}}, palette::kGunmetalLight);
  for (int i = 0; i < 3; ++i) {
    double x = 380 + i * 80;
    p.fillRect(x, 400 - i * 3, 64, 44, palette::kBlack);
    p.fillRect(x + 4, 404 - i * 3, 56, 36, palette::kTealDark);
    cairo_t* cr = p.context();
    cairo_new_path(cr);
    for (int k = 0; k <= 8; ++k)
      cairo_line_to(cr, x + 6 + k * 6.5, 430 - i * 3 - std::fabs(std::sin(k + i)) * 20);
    p.colour(palette::kTeal);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  p.hazardStripes(560, 394, 50, 16, 8);

  // Flight suit, harness and patch.
  p.fillPolygon({{92, 480}, {132, 370}, {236, 336}, {330, 344}, {420, 392}, {452, 480}}, palette::kOlive);
  p.fillPolygon({{92, 480}, {132, 370}, {180, 354}, {160, 480}}, palette::kOliveDark);
  p.fillPolygon({{230, 344}, {256, 340}, {236, 480}, {208, 480}}, palette::kBlack);
  p.fillPolygon({{330, 350}, {352, 358}, {356, 480}, {332, 480}}, palette::kBlack);
  p.fillRect(210, 420, 148, 14, palette::kHazard);
  p.fillPolygon({{372, 396}, {406, 392}, {414, 426}, {378, 430}}, palette::kTeal);
  fillStar(p, 393, 411, 11, 4, palette::kWhite);

  // Helmet: faceted shell with a hazard stripe over the crown.
  const std::vector<Point> helmet = {{168, 250}, {176, 176}, {216, 124}, {282, 104}, {348, 118}, {392, 166},
                                     {404, 236}, {388, 300}, {338, 344}, {240, 348}, {186, 310}};
  p.fillPolygon(helmet, palette::kSandLight);
  p.fillPolygon({{168, 250}, {176, 176}, {216, 124}, {232, 180}, {214, 300}, {186, 310}}, palette::kSand);
  p.fillPolygon({{240, 348}, {214, 300}, {232, 180}, {300, 230}, {338, 344}},
                palette::kSand.mix(palette::kSandLight, 0.5));
  p.fillPolygon({{248, 108}, {282, 104}, {300, 106}, {262, 170}, {226, 196}, {212, 176}}, palette::kHazard);
  p.fillPolygon({{256, 114}, {266, 112}, {230, 186}, {222, 180}}, palette::kBlack);
  p.polygon(helmet);
  p.colour(palette::kGunmetalDark);
  cairo_set_line_width(p.context(), 4);
  cairo_stroke(p.context());
  // Ear cup with the radio's teal ring.
  p.fillCircle(220, 262, 30, palette::kGunmetal);
  p.fillCircle(220, 262, 22, palette::kGunmetalLight);
  p.fillCircle(220, 262, 10, palette::kTeal);
  // Visor: teal glass reflecting the dunes and the sun.
  const std::vector<Point> visor = {{258, 196}, {330, 170}, {396, 178}, {404, 240},
                                    {380, 286}, {292, 292}, {262, 258}};
  cairo_t* cr = p.context();
  p.polygon(visor);
  cairo_pattern_t* glass = cairo_pattern_create_linear(0, 170, 0, 292);
  cairo_pattern_add_color_stop_rgb(glass, 0, palette::kTeal.r, palette::kTeal.g, palette::kTeal.b);
  cairo_pattern_add_color_stop_rgb(glass, 1, palette::kTealDark.r, palette::kTealDark.g,
                                   palette::kTealDark.b);
  cairo_set_source(cr, glass);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glass);
  cairo_save(cr);
  cairo_clip(cr);
  p.fillPolygon({{250, 262}, {300, 246}, {340, 258}, {380, 240}, {410, 252}, {410, 300}, {250, 300}},
                palette::kOchre, 0.55);
  p.fillCircle(360, 208, 14, palette::kWhite, 0.9);
  p.fillPolygon({{276, 200}, {300, 190}, {272, 262}, {262, 256}}, palette::kWhite, 0.45);
  p.fillPolygon({{310, 186}, {322, 182}, {294, 268}, {286, 266}}, palette::kWhite, 0.3);
  cairo_restore(cr);
  cairo_new_path(cr);
  for (const Point& point : visor) cairo_line_to(cr, point.x, point.y);
  cairo_close_path(cr);
  p.colour(palette::kGunmetalDark);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Breathing mask and hose.
  p.fillPolygon({{296, 292}, {372, 288}, {360, 330}, {312, 334}}, palette::kGunmetal);
  p.fillPolygon({{318, 300}, {352, 298}, {348, 318}, {322, 320}}, palette::kGunmetalDark);
  for (int i = 0; i < 6; ++i)
    p.fillCircle(300 - i * 10, 330 + i * 12, 9, i % 2 ? palette::kGunmetal : palette::kGunmetalLight);
  // The screens' glow on the helmet's chin.
  p.fillPolygon({{240, 348}, {338, 344}, {388, 300}, {404, 320}, {340, 366}, {236, 366}}, palette::kTeal,
                0.25);

  TextStyle caption{Font::Display, 44, palette::kWhite, 1, 3, palette::kBlack, 2, Align::Left};
  p.text(440, 92, "THE PILOT", caption);
  TextStyle sub{Font::BodyHeavy, 13, palette::kTeal, 1, 2, palette::kBlack, 2, Align::Left};
  p.text(442, 114, "CINDER WELLS", sub);
}

void drawTankShot(const Painter& p, double w, double h) {
  p.verticalGradient(0, 0, w, 320,
                     {palette::kSkyHigh.mix(palette::kRust, 0.25), palette::kSkyHigh, palette::kSkyLow});
  p.sunburst(150, 250, 900, 40, palette::kSkyLow, 0.18);
  p.sun(150, 250, 70, palette::kWhite, palette::kHazard);
  // Distant mesas in the haze, then three ranks of dunes.
  const Rgb haze = palette::kOchre.mix(palette::kSkyLow, 0.45);
  p.fillPolygon({{300, 300}, {330, 250}, {400, 246}, {424, 300}}, haze);
  p.fillPolygon({{470, 300}, {486, 272}, {560, 268}, {590, 300}}, haze);
  p.fillPolygon({{0, 300}, {0, 276}, {40, 272}, {70, 300}}, haze);
  p.lowPolyDunes(296, 360, w, 10, 12, palette::kSand.mix(palette::kSkyLow, 0.4),
                 palette::kOchre.mix(palette::kSkyLow, 0.4), 21);
  p.lowPolyDunes(340, 420, w, 16, 8, palette::kSand, palette::kOchre, 22);
  p.lowPolyDunes(400, h, w, 18, 6, palette::kSandLight, palette::kOchre, 23);
  // Dust thrown up behind the tank, biggest and faintest farthest back.
  SeededRandom random(5);
  for (int i = 0; i < 26; ++i) {
    double t = i / 25.0;
    double x = 250 - t * 260 + random.uniform(-14, 14);
    double y = 392 - t * 40 + random.uniform(-16, 10);
    p.fillCircle(x, y, 14 + t * 34, i % 3 ? palette::kSandLight : palette::kSand, 0.75 - t * 0.5);
  }
  drawHoverTank(p, 330, 410, 1.2, false, playerTankLook());
  // The air blast: rings leaving the nozzle, knocking an enemy shell back.
  cairo_t* cr = p.context();
  for (int i = 0; i < 4; ++i) {
    double x = 520 + i * 26;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, 306);
    cairo_scale(cr, 0.45, 1);
    cairo_arc(cr, 0, 0, 36 + i * 10, -M_PI / 2, M_PI / 2);
    cairo_restore(cr);
    p.colour(palette::kTeal, 0.85 - i * 0.15);
    cairo_set_line_width(cr, 6 - i);
    cairo_stroke(cr);
  }
  drawShell(p, 612, 300, 1.3, M_PI * 0.93);

  TextStyle caption{Font::Display, 44, palette::kWhite, 1, 3, palette::kBlack, 2, Align::Left};
  p.text(24, 60, "THE DUSTRUNNER", caption);
  TextStyle sub{Font::BodyHeavy, 13, palette::kTeal, 1, 2, palette::kBlack, 2, Align::Left};
  p.text(26, 82, "AIR-BLAST HOVER TANK", sub);
}

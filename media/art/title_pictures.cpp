// The title picture and the nine pictures of the title screen's two menus.

#include <cmath>

#include "pictures.h"

namespace {

/// A menu picture: a caption, the current choice highlighted between two arrows, and three pips
/// that show where the choice sits in the row. Arrows that lead nowhere are dimmed.
void drawMenuEntry(const Painter& p, double w, double h, const char* caption, const char* choice, int index,
                   bool greyed) {
  cairo_t* cr = p.context();
  p.roundedRect(1, 1, w - 2, h - 2, 8);
  p.colour(palette::kGunmetalDark, 0.88);
  cairo_fill_preserve(cr);
  p.colour(palette::kOchre);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  // The highlight plate behind the current choice.
  const Rgb plate = greyed ? palette::kGunmetal : palette::kTealDark;
  p.roundedRect(44, 22, w - 88, 29, 5);
  p.colour(plate);
  cairo_fill(cr);
  p.fillRect(44, 47, w - 88, 4, greyed ? palette::kGunmetalLight : palette::kTeal);

  // The caption is the only small text on the title screen: set large enough to read at a
  // glance on a 1280 x 720 screen, where nothing scales it up.
  TextStyle captionStyle{Font::BodyHeavy, 14, palette::kSandLight, 1, 0, palette::kBlack, 1.2, Align::Centre};
  if (greyed) captionStyle.fill = palette::kGunmetalLight.mix(palette::kSand, 0.5);
  p.text(w / 2, 17.5, caption, captionStyle);
  TextStyle choiceStyle{Font::Display, 28, palette::kWhite, 1, 1.5, palette::kBlack, 2, Align::Centre};
  if (greyed) choiceStyle.fill = palette::kGunmetalLight;
  p.text(w / 2 + 1, 46.5, choice, choiceStyle);
  if (greyed) p.fillRect(w / 2 - 52, 35, 104, 3, palette::kGunmetalLight);

  auto arrow = [&](bool right, bool live) {
    double tip = right ? w - 10 : 10;
    double back = right ? w - 32 : 32;
    p.fillPolygon({{back, 22}, {tip, 36.5}, {back, 51}}, live ? palette::kHazard : palette::kGunmetal);
    if (live) {
      p.polygon({{back, 22}, {tip, 36.5}, {back, 51}});
      p.colour(palette::kBlack);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  };
  arrow(false, index > 0);
  arrow(true, index < 2);
  for (int i = 0; i < 3; ++i) {
    double x = w / 2 - 16 + i * 16;
    p.fillCircle(x, 55.2, i == index ? 2.6 : 1.9, i == index ? palette::kHazard : palette::kGunmetalLight);
  }
}

}  // namespace

void drawTitle(const Painter& p, double w, double /*h*/) {
  // Rows 0 to 137 sit above the letterbox's opening, the tagline below it, and the menu picture
  // covers the rows from 338, so those stay empty.
  p.hazardStripes(60, 126, w - 120, 10, 10);
  p.posterText(w / 2, 116, "DUSTRUNNER", 122, 3, {palette::kHazard, palette::kOchre, palette::kRust},
               palette::kRustDark);
  TextStyle tagline{Font::Display, 26, palette::kSandLight, 1, 2.5, palette::kBlack, 2, Align::Centre};
  p.text(w / 2, 296, "ONE PILOT.  ONE HOVER TANK.  GENERAL AL'S WHOLE ARMY.", tagline);
}

void drawMenuSlotA(const Painter& p, double w, double h) {
  drawMenuEntry(p, w, h, "CHOOSE A SAVE SLOT", "SLOT A", 0, false);
}
void drawMenuSlotB(const Painter& p, double w, double h) {
  drawMenuEntry(p, w, h, "CHOOSE A SAVE SLOT", "SLOT B", 1, false);
}
void drawMenuSlotC(const Painter& p, double w, double h) {
  drawMenuEntry(p, w, h, "CHOOSE A SAVE SLOT", "SLOT C", 2, false);
}
void drawMenuPlay(const Painter& p, double w, double h) {
  drawMenuEntry(p, w, h, "START A NEW GAME", "PLAY", 0, false);
}
void drawMenuRestart(const Painter& p, double w, double h) {
  drawMenuEntry(p, w, h, "START AGAIN FROM LEVEL 1", "RESTART", 0, false);
}
void drawMenuContinue(const Painter& p, double w, double h) {
  drawMenuEntry(p, w, h, "GO ON WHERE YOU LEFT OFF", "CONTINUE", 1, false);
}
void drawMenuContinueGreyed(const Painter& p, double w, double h) {
  drawMenuEntry(p, w, h, "NOTHING SAVED HERE YET", "CONTINUE", 1, true);
}
void drawMenuExit(const Painter& p, double w, double h) {
  drawMenuEntry(p, w, h, "LEAVE THE GAME", "EXIT", 2, false);
}

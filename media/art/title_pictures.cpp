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
  p.roundedRect(44, 19, w - 88, 30, 5);
  p.colour(plate);
  cairo_fill(cr);
  p.fillRect(44, 45, w - 88, 4, greyed ? palette::kGunmetalLight : palette::kTeal);

  TextStyle captionStyle{Font::BodyHeavy, 10.5, palette::kSand, 1, 0, palette::kBlack, 1.6, Align::Centre};
  if (greyed) captionStyle.fill = palette::kGunmetalLight.mix(palette::kSand, 0.4);
  p.text(w / 2, 14, caption, captionStyle);
  TextStyle choiceStyle{Font::Display, 30, palette::kWhite, 1, 1.5, palette::kBlack, 2, Align::Centre};
  if (greyed) choiceStyle.fill = palette::kGunmetalLight;
  p.text(w / 2 + 1, 45, choice, choiceStyle);
  if (greyed) p.fillRect(w / 2 - 52, 33, 104, 3, palette::kGunmetalLight);

  auto arrow = [&](bool right, bool live) {
    double tip = right ? w - 10 : 10;
    double back = right ? w - 32 : 32;
    p.fillPolygon({{back, 20}, {tip, 34}, {back, 48}}, live ? palette::kHazard : palette::kGunmetal);
    if (live) {
      p.polygon({{back, 20}, {tip, 34}, {back, 48}});
      p.colour(palette::kBlack);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  };
  arrow(false, index > 0);
  arrow(true, index < 2);
  for (int i = 0; i < 3; ++i) {
    double x = w / 2 - 16 + i * 16;
    p.fillCircle(x, 54, i == index ? 3.2 : 2.2, i == index ? palette::kHazard : palette::kGunmetalLight);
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
  drawMenuEntry(p, w, h, "CARRY ON WHERE YOU LEFT OFF", "CONTINUE", 1, false);
}
void drawMenuContinueGreyed(const Painter& p, double w, double h) {
  drawMenuEntry(p, w, h, "NOTHING SAVED IN THIS SLOT YET", "CONTINUE", 1, true);
}
void drawMenuExit(const Painter& p, double w, double h) {
  drawMenuEntry(p, w, h, "LEAVE THE GAME", "EXIT", 2, false);
}

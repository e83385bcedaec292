// Pictures drawn during play (pause menu, start and victory banners) and the editor's sound icon.

#include <cmath>

#include "pictures.h"

namespace {

/// The pause panel. The game shows only rows 270 to 400 of the picture, in the screen's
/// bottom-left corner, so everything lives there and the rows above stay transparent.
void drawPausePanel(const Painter& p, double w, int selected) {
  cairo_t* cr = p.context();
  const double top = 270;
  p.fillRect(0, top, w, 130, palette::kGunmetalDark, 0.9);
  p.hazardStripes(0, top, w, 7, 7);
  p.fillRect(w - 3, top + 7, 3, 123, palette::kOchre);
  TextStyle header{Font::Display, 26, palette::kHazard, 1, 0, palette::kBlack, 3, Align::Left};
  p.text(14, top + 32, "PAUSED", header);

  const char* entries[] = {"RESUME", "RESTART LEVEL", "QUIT TO TITLE"};
  for (int i = 0; i < 3; ++i) {
    double baseline = top + 56 + i * 24;
    bool on = i == selected;
    if (on) {
      p.fillRect(8, baseline - 19, w - 24, 24, palette::kTealDark);
      p.fillRect(8, baseline - 19, 5, 24, palette::kTeal);
      p.fillPolygon({{20, baseline - 14}, {31, baseline - 7}, {20, baseline}}, palette::kHazard);
    }
    TextStyle entry{
        Font::Display, 22,         on ? palette::kWhite : palette::kSand, 1, on ? 1.2 : 0, palette::kBlack,
        1.5,           Align::Left};
    p.text(40, baseline, entries[i], entry);
  }
  TextStyle hint{Font::BodyHeavy, 12, palette::kSand, 1, 0, palette::kBlack, 0.3, Align::Left};
  p.text(14, top + 125, "W/S: CHOOSE    SPACE/ENTER: CONFIRM", hint);
  (void)cr;
}

}  // namespace

void drawPauseResume(const Painter& p, double w, double /*h*/) { drawPausePanel(p, w, 0); }
void drawPauseRestart(const Painter& p, double w, double /*h*/) { drawPausePanel(p, w, 1); }
void drawPauseQuit(const Painter& p, double w, double /*h*/) { drawPausePanel(p, w, 2); }

void drawGoBanner(const Painter& p, double w, double h) {
  // Speed streaks behind the word.
  for (int i = 0; i < 4; ++i) {
    double y = 38 + i * 20;
    p.fillPolygon({{14.0 + i * 6, y}, {80, y - 4}, {80, y + 4}}, palette::kTeal, 0.8);
    p.fillPolygon({{w - 14 - i * 6, y}, {w - 80, y - 4}, {w - 80, y + 4}}, palette::kTeal, 0.8);
  }
  p.posterText(w / 2 - 4, h / 2 + 44, "GO!", 124, 3, {palette::kHazard, palette::kHazard, palette::kOchre},
               palette::kRustDark);
}

void drawVictoryBanner(const Painter& p, double w, double h) {
  p.hazardStripes(10, 112, w - 20, 10, 10);
  for (double x : {34.0, w - 34.0}) {
    p.fillPolygon({{x - 16, 30}, {x + 16, 30}, {x + 16, 90}, {x, 78}, {x - 16, 90}}, palette::kTeal);
    p.fillPolygon({{x, 40},
                   {x + 4, 52},
                   {x + 12, 52},
                   {x + 6, 60},
                   {x + 8, 70},
                   {x, 64},
                   {x - 8, 70},
                   {x - 6, 60},
                   {x - 12, 52},
                   {x - 4, 52}},
                  palette::kHazard);
  }
  p.posterText(w / 2 - 3, h / 2 + 34, "VICTORY", 112, 3,
               {palette::kWhite, palette::kTeal, palette::kTealDark}, palette::kBlack);
}

void drawSoundIcon(const Painter& p, double w, double h) {
  // A white loudspeaker and sound waves on a dark disc; the editor tints it half transparent.
  cairo_t* cr = p.context();
  p.fillCircle(w / 2, h / 2, w / 2 - 1, palette::kGunmetalDark, 0.85);
  p.fillPolygon({{12, 26}, {22, 26}, {34, 15}, {34, 49}, {22, 38}, {12, 38}}, palette::kWhite);
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, 34, 32, 7 + i * 7, -M_PI / 4, M_PI / 4);
    p.colour(i == 0 ? palette::kHazard : palette::kWhite);
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

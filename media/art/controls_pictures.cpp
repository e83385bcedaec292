// The two controls screens shown before a new game: the keys, then how to win a level.

#include <cmath>

#include "pictures.h"
#include "vehicle_art.h"

namespace {

/// The dark board both screens are printed on, with its heading.
void drawBoard(const Painter& p, double w, double h, const char* title, const char* subtitle) {
  cairo_t* cr = p.context();
  // The board is inset 2 pixels on every side so that the 3-pixel ochre outline stroked along its
  // edge stays inside the picture. The fill keeps the rounded path so the stroke can reuse it.
  p.roundedRect(2, 2, w - 4, h - 4, 12);
  p.colour(palette::kGunmetalDark, 0.95);
  cairo_fill_preserve(cr);
  p.colour(palette::kOchre);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The hazard strip runs across the top, 24 pixels in from each side. It sits above the heading,
  // whose baseline is at 68, and above the subtitle, which is right-aligned to the matching margin
  // at w - 26.
  p.hazardStripes(24, 14, w - 48, 8, 8);
  TextStyle heading{Font::Display, 46, palette::kHazard, 1, 2, palette::kBlack, 3, Align::Left};
  p.text(26, 68, title, heading);
  TextStyle sub{Font::BodyHeavy, 14, palette::kSand, 1, 0, palette::kBlack, 1.6, Align::Right};
  p.text(w - 26, 66, subtitle, sub);
  // The rule at y 78 marks the top of the content area. drawControls starts its first row at
  // baseline 114 and drawHowToPlay starts its panels at 90, so both stay below it.
  p.fillRect(26, 78, w - 52, 2, palette::kGunmetalLight);
}

/// A key cap with its label; returns the x just past it.
double keyCap(const Painter& p, double x, double baseline, const std::string& label) {
  cairo_t* cr = p.context();
  TextStyle style{Font::Display, 22, palette::kBlack, 1, 0, palette::kBlack, 1, Align::Centre};
  // A cap is at least 30 pixels wide, so one-letter keys all match; longer labels get 9 pixels of
  // margin on each side. For example, an empty label gives 30, and a label 40 pixels wide gives
  // 58.
  double width = std::max(30.0, p.textWidth(label, style) + 18);
  // The cap is two rounded shapes with the same top edge, 24 above the baseline. The light face is
  // 4 pixels shorter than the darker shape beneath it, which leaves a darker lip along the bottom.
  p.roundedRect(x, baseline - 24, width, 31, 5);
  p.colour(palette::kGunmetalLight);
  cairo_fill(cr);
  p.roundedRect(x, baseline - 24, width, 27, 5);
  p.colour(palette::kSandLight);
  cairo_fill(cr);
  p.text(x + width / 2, baseline - 2, label, style);
  // The 6-pixel gap lets callers chain caps and words along a row by passing the returned x back
  // in.
  return x + width + 6;
}

/// An arrow key: a cap with a triangle pointing left or right.
double arrowCap(const Painter& p, double x, double baseline, bool right) {
  // An empty label gives the 30-pixel minimum cap, so x + 15 is its centre and the triangle lands
  // in the middle of the face.
  double end = keyCap(p, x, baseline, "");
  double cx = x + 15;
  double cy = baseline - 11;
  // d mirrors the triangle. For right, the back corners sit at cx - 6 and the tip at cx + 7; for
  // left, both signs flip.
  double d = right ? 1 : -1;
  p.fillPolygon({{cx - 6 * d, cy - 7}, {cx + 7 * d, cy}, {cx - 6 * d, cy + 7}}, palette::kBlack);
  return end;
}

/// A mouse seen from above, its left button lit when it is the one that counts.
double mouseIcon(const Painter& p, double x, double baseline, bool leftButton) {
  cairo_t* cr = p.context();
  p.roundedRect(x, baseline - 28, 24, 34, 11);
  p.colour(palette::kSandLight);
  cairo_fill(cr);
  // The lit button is the upper-left quarter of the body. Clipping to a 12 by 13 box and refilling
  // the same rounded shape in teal keeps the rounded corner, and save/restore drops the clip
  // again.
  if (leftButton) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, baseline - 28, 12, 13);
    cairo_clip(cr);
    p.roundedRect(x, baseline - 28, 24, 34, 11);
    p.colour(palette::kTeal);
    cairo_fill(cr);
    cairo_restore(cr);
  } else {
    // Without a lit button, the mouse stands for moving it. Teal triangles point outward from each
    // side and reach 10 pixels past the 24-pixel body.
    p.fillPolygon({{x - 4, baseline - 11}, {x - 10, baseline - 7}, {x - 4, baseline - 3}}, palette::kTeal);
    p.fillPolygon({{x + 28, baseline - 11}, {x + 34, baseline - 7}, {x + 28, baseline - 3}}, palette::kTeal);
  }
  // The split between the buttons is centred at x + 12. The line under them is centred at baseline
  // - 15, which is the bottom edge of the 13-pixel lit box.
  p.fillRect(x + 11.25, baseline - 28, 1.5, 13, palette::kGunmetal);
  p.fillRect(x, baseline - 15.75, 24, 1.5, palette::kGunmetal);
  // The wider 14-pixel gap used when no button is lit clears the right-hand triangle, which ends
  // at x + 34.
  return x + 24 + (leftButton ? 6 : 14);
}

// Prints a small "or" between two inputs, raised 5 pixels to sit at mid-height against the caps.
// It returns the x for the next item, 10 pixels past the word.
double orWord(const Painter& p, double x, double baseline) {
  TextStyle style{Font::BodyBold, 14, palette::kSand, 1, 0, palette::kBlack, 0, Align::Left};
  p.text(x + 2, baseline - 5, "or", style);
  return x + p.textWidth("or", style) + 10;
}

// Every action name starts at x 298, so the names form one column whatever the width of the keys
// to their left. detail must not be null; an empty detail is skipped, and any other detail follows
// the measured name plus a gap.
void action(const Painter& p, double baseline, const char* what, const char* detail) {
  TextStyle style{Font::Display, 26, palette::kWhite, 1, 0, palette::kBlack, 1.5, Align::Left};
  p.text(298, baseline, what, style);
  if (detail[0]) {
    TextStyle small{Font::Body, 14, palette::kSand, 1, 0, palette::kBlack, 0, Align::Left};
    p.text(300 + p.textWidth(what, style) + 10, baseline - 1, detail, small);
  }
}

/// One of the four panels of the second screen: a small scene, a heading and two lines.
void howToPanel(const Painter& p, double x, double y, int number, const char* heading, const char* text) {
  // Draws a 270 by 150 panel with a numbered hazard badge in its top-left corner. The heading at y
  // + 102 and the wrapped body below it leave the upper part free for a scene, which the caller
  // draws afterwards on top of the panel.
  cairo_t* cr = p.context();
  p.roundedRect(x, y, 270, 150, 8);
  p.colour(palette::kGunmetal, 0.9);
  cairo_fill(cr);
  p.fillCircle(x + 18, y + 18, 13, palette::kHazard);
  TextStyle numberStyle{Font::Display, 22, palette::kBlack, 1, 0, palette::kBlack, 0, Align::Centre};
  p.text(x + 18, y + 26, std::to_string(number), numberStyle);
  TextStyle headingStyle{Font::Display, 25, palette::kHazard, 1, 0, palette::kBlack, 1.5, Align::Left};
  p.text(x + 12, y + 102, heading, headingStyle);
  TextStyle body{Font::BodyBold, 13.5, palette::kSandLight, 1, 0, palette::kBlack, 0, Align::Left};
  p.paragraph(x + 12, y + 121, 250, 17, text, body);
}

// The scene for panel 2, from left to right: the player's tank, three teal chevrons fading from
// 0.8 to 0.4 opacity, the enemy tank, and a hazard strip. The strip carries five grey spikes
// running from x + 208 to x + 258.
void shoveScene(const Painter& p, double x, double y) {
  drawHoverTank(p, x + 70, y + 74, 0.28, false, playerTankLook());
  for (int i = 0; i < 3; ++i) {
    p.fillPolygon({{x + 116 + i * 10, y + 44}, {x + 124 + i * 10, y + 52}, {x + 116 + i * 10, y + 60}},
                  palette::kTeal, 0.8 - i * 0.2);
  }
  drawHoverTank(p, x + 168, y + 74, 0.28, true, enemyTankLook());
  p.fillRect(x + 206, y + 70, 52, 6, palette::kHazard);
  for (int i = 0; i < 5; ++i) {
    double sx = x + 208 + i * 10;
    p.fillPolygon({{sx, y + 70}, {sx + 5, y + 46}, {sx + 10, y + 70}}, palette::kGunmetalLight);
  }
}

}  // namespace

void drawControls(const Painter& p, double w, double h) {
  drawBoard(p, w, h, "CONTROLS", "KEYBOARD AND MOUSE");
  // There are eight rows 34.5 pixels apart, from baseline 114 to 355.5. Each row chains its inputs
  // from x 30 through the returned x values, and action sets the name in the shared column.
  double row = 114;
  const double step = 34.5;
  double x = keyCap(p, 30, row, "W");
  x = orWord(p, x, row);
  keyCap(p, x, row, "Z");
  action(p, row, "DRIVE FORWARD", "");
  row += step;
  keyCap(p, 30, row, "S");
  action(p, row, "REVERSE", "");
  row += step;
  x = keyCap(p, 30, row, "A");
  x = orWord(p, x, row);
  keyCap(p, x, row, "Q");
  action(p, row, "SLIDE LEFT", "");
  row += step;
  keyCap(p, 30, row, "D");
  action(p, row, "SLIDE RIGHT", "");
  row += step;
  x = arrowCap(p, 30, row, false);
  x = arrowCap(p, x, row, true);
  x = orWord(p, x, row);
  // The extra 8 pixels make room for the mouse's left-hand triangle, which reaches 10 pixels left
  // of the position passed in.
  mouseIcon(p, x + 8, row, false);
  action(p, row, "STEER", "turn the tank");
  row += step;
  x = keyCap(p, 30, row, "SPACE");
  x = orWord(p, x, row);
  mouseIcon(p, x, row, true);
  action(p, row, "FIRE THE AIR BLAST", "");
  row += step;
  keyCap(p, 30, row, "P");
  action(p, row, "PAUSE", "");
  row += step;
  keyCap(p, 30, row, "ESC");
  action(p, row, "PAUSE MENU", "resume, restart, quit");
  TextStyle hint{Font::BodyBold, 13, palette::kTeal, 1, 0, palette::kBlack, 0, Align::Centre};
  p.text(w / 2, h - 16, "In menus: arrow keys or mouse to choose, Space, Enter or click to confirm", hint);
}

void drawHowToPlay(const Painter& p, double w, double h) {
  drawBoard(p, w, h, "HOW TO PLAY", "CLEAR EVERY SECTOR");
  cairo_t* cr = p.context();
  // The four panels form a 2 by 2 grid. right is left plus the 270-pixel panel width plus 16, and
  // bottom is top plus the 150-pixel height plus 8. Each panel is drawn before its scene so the
  // scene lies on top.
  const double left = 22;
  const double right = 308;
  const double top = 90;
  const double bottom = 248;

  howToPanel(p, left, top, 1, "BLOW SHELLS BACK",
             "Your air blast knocks enemy shells back at whoever fired them.");
  drawHoverTank(p, left + 62, top + 78, 0.28, false, playerTankLook());
  for (int i = 0; i < 3; ++i) {
    // Each arc is built under a temporary horizontal squash of 0.45, which makes it a narrow
    // half-ellipse. Restoring before the stroke keeps the 3-pixel line width unsquashed. The radii
    // are 12, 17 and 22, with opacity 0.9, 0.7 and 0.5.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, left + 112 + i * 14, top + 52);
    cairo_scale(cr, 0.45, 1);
    cairo_arc(cr, 0, 0, 12 + i * 5, -M_PI / 2, M_PI / 2);
    cairo_restore(cr);
    p.colour(palette::kTeal, 0.9 - i * 0.2);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  drawShell(p, left + 178, top + 52, 0.8, 0);
  // Two short white streaks on the shell's left side show it flying toward the enemy tank at left
  // + 226.
  p.fillRect(left + 150, top + 50, 12, 2, palette::kWhite);
  p.fillRect(left + 146, top + 56, 10, 2, palette::kWhite);
  drawHoverTank(p, left + 226, top + 78, 0.26, true, enemyTankLook());

  howToPanel(p, right, top, 2, "SHOVE THEM INTO HAZARDS",
             "Push enemies onto mines, spikes, blades and electric coils.");
  shoveScene(p, right, top);

  howToPanel(p, left, bottom, 3, "DESTROY EVERY ENEMY",
             "Turrets, hover tanks, dozers: every machine in the sector must go.");
  // The three kinds of machine, each in a red target bracket.
  const double ground = bottom + 70;
  drawTurret(p, left + 72, ground, 0.52);
  drawHoverTank(p, left + 150, ground + 2, 0.22, true, enemyTankLook());
  drawDozer(p, left + 224, ground, 0.52);
  for (int i = 0; i < 3; ++i) {
    // The bracket centres at left + 70, 148 and 226 roughly follow the three machines, and each
    // 60-pixel box runs from bottom + 20 to bottom + 80. This local top hides the outer top only
    // inside the loop.
    const double cx = left + 70 + i * 78;
    const double top = bottom + 20;
    const double size = 60;
    const double arm = 10;
    // Each inner pass draws one corner: sx picks the left or right side, and sy picks the top or
    // bottom edge. The arm runs inward along the edge and then vertically into the box, down at
    // the top corners and up at the bottom ones.
    for (double sx : {-1.0, 1.0}) {
      for (double sy : {0.0, 1.0}) {
        const double ex = cx + sx * size / 2;
        const double ey = top + sy * size;
        cairo_new_path(cr);
        cairo_move_to(cr, ex - sx * arm, ey);
        cairo_line_to(cr, ex, ey);
        cairo_line_to(cr, ex, ey + (sy > 0 ? -arm : arm));
        p.colour(palette::kRed);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
      }
    }
  }

  howToPanel(p, right, bottom, 4, "THEN TOUCH THE FLAG",
             "With the sector clear, drive into the flagpole to move on.");
  drawHoverTank(p, right + 80, bottom + 78, 0.28, false, playerTankLook());
  // Four teal dashes between the tank and the flag mark the drive to the pole.
  for (int i = 0; i < 4; ++i) p.fillRect(right + 130 + i * 16, bottom + 62, 9, 3, palette::kTeal);
  drawFlag(p, right + 210, bottom + 80, 0.6);
}

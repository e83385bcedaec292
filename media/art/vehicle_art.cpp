/*
 * Draws the game's side-view vehicles and props with cairo through a Painter: two hover tank
 * looks, an enemy shell, the goal flag, a turret and a dozer. Each drawing function saves the
 * cairo state, moves the origin to its anchor point and scales, then draws shapes in a local unit
 * space where up is negative y. Each ends with a restore, so the caller's transform and source
 * colour come back unchanged. Later shapes cover earlier ones, so the order of the fill calls
 * decides which faces show.
 */
#include "vehicle_art.h"

#include <cmath>

// The light hull colour is given as hex because the palette has no lighter olive entry.
TankLook playerTankLook() { return {palette::kOlive, Rgb::hex(0x8E8E4A), palette::kTeal, true}; }

// With blastGun false, drawHoverTank draws the long cannon instead of the nozzle.
TankLook enemyTankLook() { return {palette::kGunmetal, palette::kGunmetalLight, palette::kRed, false}; }

void drawHoverTank(const Painter& p, double x, double groundY, double scale, bool mirror,
                   const TankLook& look) {
  cairo_t* cr = p.context();
  // Soft shadow on the ground: the tank floats, so it sits a little below the skirt.
  cairo_save(cr);
  // The shadow is drawn before the tank's transform so the hull covers it. It is never mirrored,
  // since the ellipse is symmetric.
  cairo_translate(cr, x, groundY);
  // Squashing y to 0.18 turns the 120-unit circle into an ellipse about 240 wide and 43 tall at
  // scale 1.
  cairo_scale(cr, scale, scale * 0.18);
  p.fillCircle(0, 0, 120, palette::kBlack, 0.28);
  cairo_restore(cr);

  cairo_save(cr);
  // Local y 0 sits 16 scaled units above the ground line. The glow reaches only local y 7, so the
  // tank always floats clear of the shadow's centre.
  cairo_translate(cr, x, groundY - 16 * scale);
  // A negative x scale mirrors the tank about x. At scale 1, a local point at x 100 lands at x -
  // 100.
  cairo_scale(cr, mirror ? -scale : scale, scale);
  // Mixing 45% toward black darkens each channel. An olive red of 0.42 becomes 0.42 + (0.067 -
  // 0.42) * 0.45, about 0.26.
  const Rgb dark = look.hull.mix(palette::kBlack, 0.45);
  // Hover skirt and the air cushion's glow.
  p.fillPolygon({{-100, 0}, {96, 0}, {108, -14}, {-106, -14}}, palette::kGunmetalDark);
  p.fillPolygon({{-92, 0}, {88, 0}, {80, 7}, {-84, 7}}, look.accent, 0.55);
  // Hull: a wedge with a lit top facet and a shaded flank.
  p.fillPolygon({{-106, -14}, {108, -14}, {126, -34}, {96, -54}, {-92, -54}, {-114, -34}}, look.hull);
  // Painted over the lower band of the hull wedge to shade its flank.
  p.fillPolygon({{-114, -34}, {126, -34}, {108, -14}, {-106, -14}}, dark);
  p.fillPolygon({{-92, -54}, {96, -54}, {74, -62}, {-80, -62}}, look.hullLight);
  p.fillPolygon({{-112, -33}, {124, -33}, {119, -27}, {-110, -27}}, look.accent);
  // Turret.
  p.fillPolygon({{-54, -62}, {44, -62}, {34, -96}, {-36, -100}, {-58, -80}}, look.hull);
  p.fillPolygon({{-36, -100}, {34, -96}, {20, -104}, {-26, -106}}, look.hullLight);
  p.fillPolygon({{-58, -80}, {-54, -62}, {-20, -62}, {-30, -84}}, dark);
  if (look.blastGun) {
    // The air-blast nozzle: a short fat barrel opening into a wide bell.
    p.fillPolygon({{26, -90}, {104, -92}, {104, -68}, {26, -70}}, palette::kGunmetal);
    p.fillPolygon({{26, -90}, {104, -92}, {104, -86}, {26, -84}}, palette::kGunmetalLight);
    // The bell's lip reaches local x 140. The enemy cannon reaches 160, so the two looks differ in
    // length.
    p.fillPolygon({{100, -96}, {138, -110}, {138, -50}, {100, -64}}, palette::kGunmetalDark);
    p.fillPolygon({{132, -108}, {140, -111}, {140, -49}, {132, -52}}, look.accent);
  } else {
    p.fillPolygon({{26, -86}, {150, -84}, {150, -76}, {26, -74}}, palette::kGunmetalDark);
    p.fillPolygon({{140, -88}, {160, -87}, {160, -73}, {140, -72}}, palette::kGunmetal);
  }
  // Hatch, vents and an aerial.
  p.fillPolygon({{-22, -104}, {0, -104}, {-2, -110}, {-20, -110}}, dark);
  // Four vents 14 units apart span local x -84 to -34.
  for (int i = 0; i < 4; ++i) p.fillRect(-84 + i * 14, -48, 8, 10, dark);
  // A fresh path keeps the stroke to the aerial alone.
  cairo_new_path(cr);
  cairo_move_to(cr, -40, -98);
  cairo_line_to(cr, -56, -150);
  p.colour(palette::kBlack);
  // Line width is read in the scaled user space, so the aerial thickens with scale.
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Drawn after the stroke so the ball caps the aerial's tip.
  p.fillCircle(-56, -150, 4, look.accent);
  cairo_restore(cr);
}

void drawShell(const Painter& p, double x, double y, double scale, double angle) {
  cairo_t* cr = p.context();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Rotation comes before scaling, so angle 0 points the red tip (local x 17) along +x whatever
  // the scale.
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  p.fillPolygon({{-17, -6}, {6, -6}, {17, 0}, {6, 6}, {-17, 6}}, palette::kGunmetalLight);
  p.fillPolygon({{6, -6}, {17, 0}, {6, 6}}, palette::kRed);
  p.fillPolygon({{-17, -6}, {-12, -6}, {-12, 6}, {-17, 6}}, palette::kOchre);
  cairo_restore(cr);
}

void drawFlag(const Painter& p, double x, double groundY, double scale) {
  cairo_t* cr = p.context();
  cairo_save(cr);
  cairo_translate(cr, x, groundY);
  cairo_scale(cr, scale, scale);
  p.fillPolygon({{-14, 0}, {14, 0}, {10, -8}, {-10, -8}}, palette::kGunmetalDark);
  // The pole rises from local y -6, just under the top of the 8-unit base, up to -120.
  p.fillRect(-2.5, -120, 5, 114, palette::kGunmetalLight);
  p.fillCircle(0, -122, 5, palette::kHazard);
  // A pennant in the player's colour with a hazard stripe.
  p.fillPolygon({{2, -116}, {66, -100}, {2, -80}}, palette::kTeal);
  p.fillPolygon({{2, -102}, {40, -97}, {2, -91}}, palette::kHazard);
  cairo_restore(cr);
}

void drawTurret(const Painter& p, double x, double groundY, double scale) {
  cairo_t* cr = p.context();
  cairo_save(cr);
  cairo_translate(cr, x, groundY);
  cairo_scale(cr, scale, scale);
  p.fillPolygon({{-40, 0}, {40, 0}, {32, -20}, {-32, -20}}, palette::kGunmetal);
  p.fillPolygon({{-40, 0}, {40, 0}, {38, -5}, {-38, -5}}, palette::kGunmetalDark);
  p.fillRect(-34, -24, 68, 5, palette::kGunmetalLight);
  // Dome and its lit cap.
  cairo_new_path(cr);
  // In cairo's y-down space, sweeping from pi to 2 pi passes through the point straight above the
  // centre. It traces the upper half, and closing the path makes the dome's flat base at y -24.
  cairo_arc(cr, 0, -24, 26, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  p.colour(palette::kRed);
  cairo_fill(cr);
  cairo_new_path(cr);
  // A short arc on the dome's upper left reads as a highlight.
  cairo_arc(cr, -4, -28, 16, M_PI * 1.05, M_PI * 1.6);
  p.colour(palette::kWhite, 0.35);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The barrel with a muzzle ring.
  p.fillPolygon({{-10, -36}, {-66, -40}, {-66, -33}, {-10, -29}}, palette::kGunmetalDark);
  p.fillRect(-72, -42, 8, 11, palette::kGunmetal);
  p.fillCircle(10, -36, 4, palette::kBlack);
  cairo_restore(cr);
}

void drawDozer(const Painter& p, double x, double groundY, double scale) {
  cairo_t* cr = p.context();
  cairo_save(cr);
  cairo_translate(cr, x, groundY);
  cairo_scale(cr, scale, scale);
  // Hover skirt and cushion glow.
  p.fillPolygon({{-36, -4}, {48, -4}, {52, -14}, {-40, -14}}, palette::kGunmetalDark);
  p.fillPolygon({{-30, -4}, {42, -4}, {38, 1}, {-26, 1}}, palette::kRed, 0.55);
  // Body, its shaded flank and a hazard band.
  p.fillPolygon({{-40, -14}, {52, -14}, {54, -36}, {-30, -40}}, palette::kGunmetal);
  p.fillPolygon({{-40, -14}, {52, -14}, {53, -22}, {-38, -22}}, palette::kGunmetalDark);
  // The stripes take the same local coordinates as the other shapes, so they scale with the dozer.
  p.hazardStripes(-28, -34, 70, 6, 5);
  // Cab with a dark window and an exhaust stack.
  p.fillPolygon({{4, -38}, {44, -36}, {40, -62}, {10, -62}}, palette::kGunmetalLight);
  p.fillPolygon({{14, -42}, {38, -41}, {36, -58}, {16, -58}}, palette::kGunmetalDark);
  p.fillRect(-18, -56, 6, 18, palette::kGunmetalDark);
  p.fillCircle(-15, -62, 5, palette::kGunmetalLight, 0.6);
  // Push arms and the curved blade.
  p.fillPolygon({{-40, -20}, {-28, -24}, {-24, -18}, {-40, -14}}, palette::kGunmetalDark);
  p.fillPolygon({{-62, -2}, {-46, -2}, {-40, -24}, {-44, -46}, {-60, -46}, {-54, -24}}, palette::kHazard);
  p.fillPolygon({{-62, -2}, {-46, -2}, {-48, -10}, {-60, -10}}, palette::kGunmetalLight);
  for (int i = 0; i < 3; ++i) {
    // Three slanted black teeth sit 11 units apart, at y -40, -29 and -18 on the blade.
    double y = -40 + i * 11;
    p.fillPolygon({{-58, y}, {-48, y - 4}, {-46, y}, {-56, y + 4}}, palette::kBlack);
  }
  cairo_restore(cr);
}

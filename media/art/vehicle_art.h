#pragma once

#include "painter.h"

/// Colours and gun of a hover tank seen from the side.
struct TankLook {
  Rgb hull;
  Rgb hullLight;
  Rgb accent;
  bool blastGun;  ///< the player's flared air-blast nozzle; otherwise a long cannon
};

TankLook playerTankLook();
TankLook enemyTankLook();

/// A low-poly hover tank in side view, facing right (or left when `mirror`), hovering over the
/// ground line `groundY` with its centre at `x`; about 250 x 110 pixels at scale 1.
void drawHoverTank(const Painter& p, double x, double groundY, double scale, bool mirror,
                   const TankLook& look);

/// A red-tipped enemy shell, pointing along the angle (radians), about 34 pixels long at scale 1.
void drawShell(const Painter& p, double x, double y, double scale, double angle);

/// The goal flag on its pole, the pole's foot at (x, groundY).
void drawFlag(const Painter& p, double x, double groundY, double scale);

/// An enemy gun turret in side view: a squat armoured base, a red dome and a long barrel
/// pointing left; its foot at (x, groundY), about 90 x 60 pixels at scale 1.
void drawTurret(const Painter& p, double x, double groundY, double scale);

/// An enemy dozer in side view, blade to the left: a hover skirt, a boxy body, a cab and a
/// striped blade; its foot at (x, groundY), about 110 x 60 pixels at scale 1.
void drawDozer(const Painter& p, double x, double groundY, double scale);

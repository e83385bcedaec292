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

#pragma once

#include "objects/physical_node.h"

/// Base of every hover vehicle: the player's tank and the enemies. It floats over the ground
/// and is driven by writing its velocity and spin; it fires the three weapons (air blast,
/// cannon shell, chain gun); and its health regenerates after a hit while its weapons stay
/// locked. Knocked below 0 health it is a burning wreck, and 1000 time units later it explodes.
///
/// Health states: undamaged (health >= maxHealth), damaged (below it: weapons refuse),
/// disabled (health <= 0: no driving) and wrecked (health < 0: burns, then explodes).
/// Rates are per physics time unit (2 ms); the drive and turn operations do nothing unless
/// the vehicle has health above 0 and hovers less than 1 unit above the ground.
class VehicleNode : public PhysicalNode {
 public:
  /// Speeds up along the heading, up to `driveSpeed` along it.
  int thrustForward(double dt);
  /// Speeds up backwards, up to `driveSpeed` against the heading.
  int thrustBack(double dt);
  /// Slides to the vehicle's left, up to `driveSpeed` that way.
  int strafePositive(double dt);
  /// Slides to the vehicle's right.
  int strafeNegative(double dt);
  /// Builds up clockwise spin (a right turn), up to `turnRate`.
  int turnPositive(double dt);
  /// Builds up anticlockwise spin (a left turn).
  int turnNegative(double dt);
  /// Counts the weapons' reload down to 0.
  int tickReload(double dt);
  /// A puff of dust under the vehicle every 80 time units while it hovers low.
  int emitDust(double dt);
  /// While damaged: sparks coloured by health, regeneration, and while wrecked the red glow,
  /// burn pops and, once the wreck has burnt 1000 time units, the final explosion.
  int updateDamage(double dt);

  /// Three blast lobes along the heading; 0 fired, 1 refused (not ready, damaged or lifted
  /// a unit or more off the ground). Reload 400.
  int fireBlast(bool withSound, double strength);
  /// A cannon shell from the "shell" definition; 0 fired, 1 refused. Reload 1000.
  int fireShell();
  /// One chain-gun shot from `sideOffset` units to the left of the centre line (negative:
  /// right), within 5 degrees of the heading; 0 fired, 1 refused. Reload 70.
  int fireChainGun(double sideOffset);

  /// A bump sounds; a damaging hit on the player's own vehicle shakes the camera.
  int onHit(GameNode* other, irr::core::vector2d<double> impulse) override;

  /// The final explosion: the vehicle dies in a burst of fire and debris.
  void explode();
  /// One small explosion of a burning wreck.
  void burnPop();

  /// health below maxHealth: the weapons refuse and an enemy's brain waits.
  bool isDamaged() const { return health < maxHealth; }
  /// Whether the player's controls drive this vehicle.
  bool isPlayers() const;
  /// Unit heading (sin angle, cos angle) and the unit vector to the vehicle's left.
  irr::core::vector2d<double> heading() const;
  irr::core::vector2d<double> leftSide() const;

  double driveSpeed = 0;   ///< top speed along each drive axis, units per time unit
  double driveAccel = 0;   ///< velocity change per time unit while driving
  double turnRate = 0;     ///< largest spin the turn operations build up
  double turnAccel = 0;    ///< spin change per time unit while turning
  double reloadTimer = 0;  ///< time until a weapon may fire again
  double sparkTimer = 0;   ///< time gathered towards the next spark while damaged
  double burnTimer = 0;    ///< time gathered towards the next burn pop while wrecked
  double wreckTimer = 0;   ///< time since the health fell below 0; explodes past 1000
  double dustTimer = 0;    ///< time until the next dust puff

 private:
  bool canDrive() const { return health > 0 && position.Z > -1; }
  bool mayFire() const { return !isDamaged() && position.Z > -1 && reloadTimer <= 0; }
  /// Builds speed along a unit axis: forwards (sign 1) up to driveSpeed, backwards (-1) down
  /// to -driveSpeed.
  void pushAxis(irr::core::vector2d<double> axis, double sign, double dt);
  /// A fragment thrown from a random point of the hull: reach scales the hull's radius,
  /// speed the fragment's flight.
  Vec3d throwFragment(double reach, double speed, double upSpeed);
  void spark();
};

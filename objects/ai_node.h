#pragma once

#include "objects/vehicle_node.h"

/// Base of the enemy vehicles with a brain: where the player is, how far off the heading he
/// lies, and turning or pushing toward a place. Angles are bearings in degrees (0 faces +y,
/// increasing clockwise seen from above).
class AINode : public VehicleNode {
 public:
  /// The bearing from `point` back to this vehicle, within half a turn of `angle`: 180 more
  /// than `angle` when the point lies straight ahead.
  double bearingTo(const Vec3d& point) const;
  /// How far a bearing (from `bearingTo`) lies off the heading: 0 straight ahead, growing for
  /// points anticlockwise of it, just under 360 for points slightly clockwise of it.
  double aimError(double bearing) const;
  /// Turns the shorter way toward a bearing from `bearingTo` (clockwise for a point exactly
  /// behind).
  void steerToward(double bearing, double dt);
  /// Accelerates along a ground direction (any length) up to `driveSpeed`; only on the ground
  /// and while not disabled.
  void pushAlong(irr::core::vector2d<double> direction, double dt);
  /// What lies within `reach` world units along the body's own motion: the first body on that
  /// stretch (not this one), or null. A vehicle at rest looks nowhere and finds nothing.
  GameNode* firstHitAhead(double reach) const;

  /// The player's tank, or null when there is none.
  static GameNode* player();
};

#pragma once

#include "objects/game_node.h"

/// The invisible, physical half of an explosion: a radial force field that pushes (and lifts)
/// every body in reach in exactly one force-field pass and is then removed. Spawn it with
/// `new` and hand it to `spawnExplosion`.
class ExplosionNode : public GameNode {
 public:
  /// radius in world units; strength scales the push; lift sets the upward (negative z) speed
  /// given to a body at the centre.
  ExplosionNode(const Vec3d& at, double radius, double strength, double lift);

  /// Integration runs before the field pass and removal after it, so dying here lets the
  /// explosion act in the one pass that follows.
  int stepUpdate(double dt) override;
};

#pragma once

#include "objects/game_node.h"

/// A body too fast for the overlap test: the world step moves it and then sweeps the path
/// from `previousPosition` to `position` against the solid bodies (kept in `sweptNodes`).
class BulletNode : public GameNode {
 public:
  /// Sets the shot up as a small, solid, uncapped body that never falls, flying from `at`
  /// with `velocity`, dealing `damage` to what it hits and never hitting `owner`.
  void init(const Vec3d& at, const Vec3d& velocity, double damage, GameNode* owner);

  Vec3d previousPosition;  ///< where the body was at the start of the current sub-step
};

#pragma once

#include "objects/game_node.h"

/// A body too fast for the overlap test: the world step moves it and then sweeps the path
/// from `previousPosition` to `position` against the solid bodies (kept in `sweptNodes`).
class BulletNode : public GameNode {
 public:
  Vec3d previousPosition;  ///< where the body was at the start of the current sub-step
};

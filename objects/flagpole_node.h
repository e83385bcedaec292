#pragma once

#include "objects/physical_node.h"

/// The level's goal. It raises its flag when built, glitters once every enemy is gone, and
/// touching it with the player's tank then wins the level.
class FlagpoleNode : public PhysicalNode {
 public:
  explicit FlagpoleNode(const NodeArguments& args);

  int afterStep(double dt) override;
  int onHit(GameNode* other, irr::core::vector2d<double> impulse) override;

  double shineTimer = 0;  ///< time the goal has been open, less 100 per glint after the first 500
};

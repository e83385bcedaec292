#pragma once

#include "objects/physical_node.h"

/// A loose mine. Untouched it pulses red; the first real touch arms it with a warning, and it
/// blows up at once if the toucher could move or be hurt, or after its fuse (1.33 s) if only
/// walls touched it. Running into it hurts too (101).
class MineNode : public PhysicalNode {
 public:
  explicit MineNode(const NodeArguments& args);
  int stepUpdate(double dt) override;
  int onHit(GameNode* other, irr::core::vector2d<double> impulse) override;

  bool armed() const { return trigger < triggerMax; }

  double glowTimer = 0;
  double trigger = 50;  ///< below 0 once armed
  double triggerMax = 50;
  double fuse = 0;  ///< time since arming; the mine goes off once it passes 666
  double sparkTimer = 0;

 private:
  void explode();
};

#pragma once

#include "objects/physical_node.h"

/// A wall that can be shot to pieces. Standing, it repairs itself; knocked below 0 health it
/// burns, throwing small bursts, and after 10 time units it blows apart into rubble.
class DestructableWallNode : public PhysicalNode {
 public:
  explicit DestructableWallNode(const NodeArguments& args);

  int stepUpdate(double dt) override;

  double burstTimer = 0;     ///< time collected towards the next small burst
  double collapseTimer = 0;  ///< time since the health fell below 0

 private:
  void finalBurst();
  void smallBurst();
};

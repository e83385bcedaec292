#pragma once

#include "objects/physical_node.h"

/// A charred fragment thrown out by an explosion or a burning wreck: it falls, bounces,
/// brakes on the ground and is gone after its life (3000 time units, 6 s).
class BitNode : public PhysicalNode {
 public:
  BitNode(const Vec3d& at, double angle, const Vec3d& velocity);

  int stepUpdate(double dt) override;

  double life = 3000;  ///< remaining life, time units
};

/// A fragment at `at` flying off with `velocity`, handed to the active list (deleted at once
/// if the list is full).
void spawnBit(const Vec3d& at, const Vec3d& velocity);

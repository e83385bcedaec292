#pragma once

#include "objects/physical_node.h"

// Props that move by themselves: a plane flying over, floating things that bob about their
// starting line, and characters that turn back upright.

/// Flies along its heading at 0.06 and climbs ever faster; passive and never solid, so
/// nothing touches it.
class PlaneNode : public PhysicalNode {
 public:
  explicit PlaneNode(const NodeArguments& args);

  int stepUpdate(double dt) override;
};

/// Bobs about the line it started on: below it, it is pushed back up; it turns slowly back to
/// its heading 0.
class FloaterNode : public PhysicalNode {
 public:
  explicit FloaterNode(const NodeArguments& args);

  int afterStep(double dt) override;

  Vec3d home;                     ///< the position at creation
  double floatStiffness = 0.002;  ///< push back per unit below the home line, per step
};

/// Turns itself back to heading 0 after being knocked about.
class CharacterNode : public PhysicalNode {
 public:
  explicit CharacterNode(const NodeArguments& args);

  int stepUpdate(double dt) override;
};

/// Turns `angle` (degrees) back towards 0 by angle x dt / slowness, never past it; first
/// brought into [-180, 180] so that it turns the short way.
void turnUpright(double& angle, double dt, double slowness);

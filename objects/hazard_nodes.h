#pragma once

#include "objects/physical_node.h"

// The level's traps. Their harm is plain contact damage; what each adds is how it moves.

/// Spikes that sink slowly below the sand and shoot back up. They hurt (100 a contact) only
/// while within 0.3 of the surface. Passive to the physics, yet a mine still feels them.
class SpikeTrapNode : public PhysicalNode {
 public:
  explicit SpikeTrapNode(const NodeArguments& args);
  int afterStep(double dt) override;

  double sink = 1.0;  ///< depth below the ground (positive z is down)
  bool striking = false;
};

/// A blade turning on its post; a real hit does damage in proportion to the blow.
class SpinningBladeNode : public PhysicalNode {
 public:
  explicit SpinningBladeNode(const NodeArguments& args);
  int afterStep(double dt) override;
};

/// A heavy loose ball: harmless at rest, crushing when it rolls into something.
class WreckingBallNode : public PhysicalNode {
 public:
  explicit WreckingBallNode(const NodeArguments& args);
  int afterStep(double dt) override;
  int onHit(GameNode* other, irr::core::vector2d<double> impulse) override;

  double dustTimer = 0;
};

/// An electric coil: crackles with blue sparks and throws back whatever touches it.
class CoilNode : public PhysicalNode {
 public:
  explicit CoilNode(const NodeArguments& args);
  int stepUpdate(double dt) override;
  int onHit(GameNode* other, irr::core::vector2d<double> impulse) override;

  double sparkTimer = 0;
};

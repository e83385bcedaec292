#pragma once

#include "objects/controllable_node.h"
#include "objects/vehicle_node.h"

/// The tank the player drives. It registers itself as the Game's controlled object when it is
/// built, and turns the player's controls into driving, steering and firing: the air blast,
/// or in cannon mode the shell. It drops in from 10 units up, carries the pilot, and
/// regenerates even as a wreck, so a tank knocked only a little below 0 recovers.
class PlayerHoverTankNode : public VehicleNode, public ControllableNode {
 public:
  /// The B variant is another dress of the same tank; it behaves the same.
  PlayerHoverTankNode(const NodeArguments& args, bool bVariant);
  ~PlayerHoverTankNode() override;

  int stepUpdate(double dt) override;
  int afterStep(double dt) override;

  GameNode* controlledNode() override { return this; }
  int primaryFire(double dt) override;
  int secondaryFire(double dt) override;
  int driveForward(double dt) override { return thrustForward(dt); }
  int steerPositive(double dt) override { return turnPositive(dt); }
  int steerNegative(double dt) override { return turnNegative(dt); }
  int driveBack(double dt) override { return thrustBack(dt); }
  int sideNegative(double dt) override { return strafeNegative(dt); }
  int sidePositive(double dt) override { return strafePositive(dt); }

  bool bVariant;
};

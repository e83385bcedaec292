#pragma once

#include "objects/ai_node.h"

// The level's enemies. Each runs its small brain once per sub-step in `stepUpdate`; a hit
// stuns the brain (and locks the weapons) until the vehicle has healed to full health.

/// A fixed gun that turns toward the player and fires shells, or with `machineGun` its chain
/// gun, when he is lined up and in sight.
class EnemyTurretNode : public AINode {
 public:
  EnemyTurretNode(const NodeArguments& args, bool machineGun);
  int stepUpdate(double dt) override;

  bool machineGun = false;
};

/// A hover tank that cruises, swings toward the player when it sees him and shells him when
/// lined up at low speed, and otherwise heads for the last place it saw him. It brakes and
/// backs off from whatever lies within 7 units ahead.
class EnemyHoverTankNode : public AINode {
 public:
  explicit EnemyHoverTankNode(const NodeArguments& args);
  int stepUpdate(double dt) override;

  Vec3d lastSeen;  ///< the player's position when last seen
  bool targetKnown = false;
};

/// A ram: it waits until it has seen the player once, then keeps charging the last place it
/// saw him, veering off solid things ahead. What it rams on the ground is hurt in proportion to
/// the blow; lifted off the ground it harms nothing.
class EnemyDozerTankNode : public AINode {
 public:
  explicit EnemyDozerTankNode(const NodeArguments& args);
  int stepUpdate(double dt) override;

  Vec3d lastSeen;
  bool targetKnown = false;
};

/// A fixed fan that never tires and cannot be destroyed: a silent air blast along its heading
/// every 100 time units.
class BlowerNode : public VehicleNode {
 public:
  explicit BlowerNode(const NodeArguments& args);
  int stepUpdate(double dt) override;
};

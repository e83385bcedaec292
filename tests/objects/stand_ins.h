#pragma once

#include "objects/vehicle_node.h"
#include "tests/physics/test_bodies.h"

/// Until the enemy classes exist: a vehicle with a turret's body and health (fixed, turning,
/// 50 health, an enemy to destroy) that fires a shell when the test says so, and otherwise
/// only burns and reloads like any vehicle.
class TurretStandIn : public VehicleNode {
 public:
  TurretStandIn(Vec3d at, double heading) {
    NodeArguments args;
    args.name = "turret";
    args.position = at;
    args.angle = heading;
    args.material.mass = 30;
    args.shape = boxOutline(1.5, 1.5);
    applyDefinition(args.body(Fixed | Solid, noCap, 0.9));
    turnRate = 0.3;
    turnAccel = 0.015;
    spinDrag = 3.0;
    maxHealth = health = 50;
    role = 1;
  }
  int stepUpdate(double dt) override {
    if (isDamaged()) updateDamage(dt);
    tickReload(dt);
    return 0;
  }
};

/// A hover tank that does nothing by itself: the enemy hover tank's numbers without a brain.
class HoverStandIn : public VehicleNode {
 public:
  explicit HoverStandIn(Vec3d at) {
    NodeArguments args;
    args.name = "hover";
    args.position = at;
    args.material.mass = 1.2;
    args.material.bounce = 0.4;
    args.shape = boxOutline(1.5, 2.2);
    applyDefinition(args.body(Solid, 0.025, 1.2));
    driveSpeed = 0.006;
    driveAccel = 0.00005;
    turnRate = 0.4;
    turnAccel = 0.015;
    spinDrag = 3.0;
    maxHealth = health = 100;
  }
  int stepUpdate(double dt) override {
    emitDust(dt);
    if (isDamaged())
      updateDamage(dt);
    else
      tickReload(dt);
    return 0;
  }
};

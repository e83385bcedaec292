/*
 * A test tank that controls itself: a unit square of mass 1 whose control calls only count
 * presses, or add up steering time, and each return 0, so tests can check which controls reached
 * it.
 */
#pragma once

#include "objects/controllable_node.h"
#include "objects/game_node.h"

/// A stand-in for the player's tank: records which controls reached it.
class FakeTank : public GameNode, public ControllableNode {
 public:
  FakeTank() {
    mass = 1;
    shape.addVertex(-0.5, -0.5);
    shape.addVertex(0.5, -0.5);
    shape.addVertex(0.5, 0.5);
    shape.addVertex(-0.5, 0.5);
    maxSpeed = -1;
    maxSpin = -1;
  }
  GameNode* controlledNode() override { return this; }
  // The comma operator bumps the counter, then returns 0.
  int primaryFire(double) override { return ++fired, 0; }
  int driveForward(double) override { return ++forward, 0; }
  int driveBack(double) override { return ++backward, 0; }
  // Steering adds up dt rather than counting calls, so two calls of 0.5 leave 1.0.
  int steerPositive(double dt) override { return steeredPositive += dt, 0; }
  int steerNegative(double dt) override { return steeredNegative += dt, 0; }
  int sidePositive(double) override { return ++slidPositive, 0; }
  int sideNegative(double) override { return ++slidNegative, 0; }

  int fired = 0, forward = 0, backward = 0, slidPositive = 0, slidNegative = 0;
  double steeredPositive = 0, steeredNegative = 0;
};

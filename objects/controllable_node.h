#pragma once

class GameNode;

/// What the player's input drives. The control step never looks at the class behind it;
/// the camera and the enemies find the player's object through `controlledNode`.
/// Every drive operation takes the physics sub-step length dt and returns 0.
class ControllableNode {
 public:
  virtual ~ControllableNode() = default;
  virtual GameNode* controlledNode() { return nullptr; }
  virtual int auxiliaryA(double) { return 0; }
  virtual int primaryFire(double) { return 0; }
  virtual int auxiliaryB(double) { return 0; }
  virtual int secondaryFire(double) { return 0; }
  virtual int driveForward(double) { return 0; }
  virtual int steerPositive(double) { return 0; }
  virtual int steerNegative(double) { return 0; }
  virtual int driveBack(double) { return 0; }
  virtual int sideNegative(double) { return 0; }
  virtual int sidePositive(double) { return 0; }
};

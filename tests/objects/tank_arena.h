#pragma once

#include <string>

#include "shell/game_random.h"
#include "tests/objects/arena.h"

/// The arena measured in the game's time units, for the vehicles, shots and props: each frame
/// is 10 ms, a full sub-step of 5 time units (and an empty closing one).
class TankArena : public Arena {
 protected:
  TankArena() {
    game.groundFriction = 0.002;
    gameSeed(7);
  }
  /// Builds a definition through the factory and returns the node made (null if none).
  template <class T>
  static T* make(const std::string& name, Vec3d at, double angle = 0) {
    GameNode* made = nullptr;
    game.createNode(name, at, angle, nullptr, &made);
    return dynamic_cast<T*>(made);
  }
  /// Runs 10 ms frames for `units` time units.
  static void advance(double units) {
    game.frameMillis = 10;
    for (double t = 0; t < units; t += 5) game.stepWorld();
  }
  /// Runs 10 ms frames until the test holds or `units` have passed; true when it held.
  template <class Test>
  static bool advanceUntil(double units, Test test) {
    game.frameMillis = 10;
    for (double t = 0; t < units; t += 5) {
      if (test()) return true;
      game.stepWorld();
    }
    return test();
  }
  /// Time units until a node leaves its list, in 10 ms frames; `limit` at most.
  static double lifeOf(const NodeList& list, const GameNode* node, double limit = 5000) {
    double t = 0;
    game.frameMillis = 10;
    while (inList(list, node) && t < limit) {
      game.stepWorld();
      t += 5;
    }
    return t;
  }
};

#pragma once

#include <string>
#include <vector>

#include "objects/game_node.h"

/// Plays a shipped level on the null driver through the real physics, driving the player's tank
/// only through its ControllableNode operations, the way a player holding keys would: one call
/// per held control per 10 ms frame, with the frame's full sub-step (dt 5). It never moves a body
/// or touches a health value itself.
class LevelDriver {
 public:
  struct Point {
    double x, y;
  };

  /// Loads the level from the game folder (the tests' working directory). Every random number
  /// of the play, the ones the game reseeds from the clock included, follows from `seed`, so a
  /// play repeats exactly; CAMPAIGN_SEED=<n> replaces the seed, to shake a driver that only
  /// wins by luck.
  explicit LevelDriver(const std::string& level, unsigned seed = 1);
  ~LevelDriver();
  LevelDriver(const LevelDriver&) = delete;
  LevelDriver& operator=(const LevelDriver&) = delete;

  bool loaded() const { return loadedOk; }
  /// The player's tank, or null once it has been destroyed.
  GameNode* tank() const;
  /// Simulated play time in milliseconds.
  int elapsed() const { return millis; }
  int playState() const;

  std::vector<GameNode*> enemies() const;
  GameNode* flagpole() const;
  GameNode* nearest(const std::vector<GameNode*>& nodes) const;

  // Controls for the coming frame; each is one held key.
  void fire();
  void forward();
  void back();
  /// Slides sideways: positive to the tank's left.
  void slide(bool left);
  /// Turns toward a bearing (degrees, 0 along +y, 90 along +x) and reports whether the tank
  /// already points within `tolerance` of it.
  bool face(double bearing, double tolerance = 3);
  bool facePoint(Point p, double tolerance = 3) { return face(bearingTo(p), tolerance); }
  /// Drives along a path planned round obstacles and hazards; true when within `reach` of the
  /// goal. `through` lists bodies the path may go through (what the tank means to push).
  bool driveTo(Point goal, double reach = 1.0, const std::vector<const GameNode*>& through = {});
  /// Holds whichever controls take the hull's glide away (back against forward motion, forward
  /// against backward, one side against the other); true once the hull has nearly stopped.
  /// Arriving somewhere to stand still: driveTo circles a near goal it cannot turn onto.
  bool brake();
  /// Keeps the nose on `look` while driving, backing and sliding toward `goal` in a straight
  /// line (no path round obstacles): a retreat that never turns its back on an enemy. True
  /// once within `reach` and nearly stopped.
  bool moveFacing(Point goal, Point look, double reach = 1.0);
  /// Blows back any shell that is about to hit the tank; true while it is busy with one.
  bool guardAgainstShells();
  /// Like guardAgainstShells, but a shell that the tank cannot turn to in time (one from the
  /// side or behind, while it fights another enemy) is side-stepped instead: the hull turns at
  /// about 70 degrees a second and a shell crosses 8 units in a second. True while busy.
  bool evadeShells();

  /// Against shells from several sides at once: looks 1.2 s ahead for each way the tank could
  /// go (held forward, back, sideways, the diagonals, or nothing) and takes the one that keeps
  /// it furthest from every shell and clear of hazards. A lone shell near the nose is blown
  /// back instead. True while a shell is a threat.
  bool dodgeShells();
  /// A reflex before anything else: when the hull has come within `room` of a mine, spike
  /// trap, coil, wrecking ball or a blade's circle, drive and slide straight away from it.
  /// True while it is doing so.
  bool keepClearOfHazards(double room = 0.6);

  /// Runs one 10 ms frame: the world step and the play-state rules.
  void frame();

  double bearingTo(Point p) const;
  double distanceTo(Point p) const;
  static Point at(const GameNode* node) { return {node->position.X, node->position.Y}; }

 private:
  std::vector<Point> planPath(Point goal, const std::vector<const GameNode*>& through) const;

  bool loadedOk = false;
  int millis = 0;
  std::vector<Point> path;
  Point pathGoal{1e9, 1e9};
  int replanIn = 0;
};

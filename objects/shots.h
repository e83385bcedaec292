#pragma once

#include <string>

#include "objects/bullet_node.h"
#include "objects/physical_node.h"

// What the vehicles' three weapons launch: air-blast lobes, cannon shells and chain-gun shots.
// Every shot's `owner` is the vehicle that fired it, so it cannot touch its shooter until it
// has touched something else.

/// One lobe of the air blast: an invisible force field flying along its heading that pushes
/// and lifts what it passes over. It widens and weakens as it flies, pushing heavy bodies
/// drains it, and it dies once spent or when it runs into a wall. Kept in `forceNodes`.
class BlastNode : public GameNode {
 public:
  /// Flies from `at` along heading `direction` (degrees) at `speed`; `radius`, `strength` and
  /// `lift` are its field's starting reach, push and upward push (negative z is up).
  BlastNode(const Vec3d& at, double direction, double speed, double radius, double strength, double lift);

  int stepUpdate(double dt) override;
  int applyField(GameNode* body, double distance, double dt) override;

  double dustTimer = 0;   ///< time until a touched body raises dust again
  double puffClock = 30;  ///< random time towards the next dust puff inside the blast
};

/// The cannon shell: a solid body that deals 99 damage to the first non-passive thing it hits
/// and explodes there. A weak motor keeps a slowed shell crawling along its course.
class ProjectileNode : public PhysicalNode {
 public:
  explicit ProjectileNode(const NodeArguments& args);

  /// How far from the world's centre a shell may fly. Every level lies well within it (none
  /// reaches 70 units out); a shell beyond it has missed everything and will never come back.
  static constexpr double reach = 200;

  int stepUpdate(double dt) override;
  int onHit(GameNode* other, irr::core::vector2d<double> impulse) override;

  double trailTimer = 0;  ///< time since the last trail spark

 private:
  void explode();
};

/// The chain-gun shot: invisible, fast, swept against what it crosses; deals 6 damage and
/// puffs dust where it hits or comes down. Kept in `sweptNodes`.
class ChainBulletNode : public BulletNode {
 public:
  ChainBulletNode(const Vec3d& at, const Vec3d& velocity, GameNode* owner);

  int afterStep(double dt) override;
  int onHit(GameNode* other, irr::core::vector2d<double> impulse) override;

  /// Plays a ricochet file at the shot.
  void playRicochet(const std::string& file);

 private:
  /// One of the three ricochets when k is 1, 2 or 3; silence otherwise.
  void ricochet(int k);
};

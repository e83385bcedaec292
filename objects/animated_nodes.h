#pragma once

#include "objects/physical_node.h"

/// A stretch of frames of an animated mesh and how fast it plays.
struct AnimationClip {
  int firstFrame = 0;
  int lastFrame = 0;
  double speed = 0;  ///< fraction of the clip played per time unit (2 ms)
  bool loop = false;
};

/// A figure with an animated mesh and its own small clip player. Subclasses call `animate`
/// from their `afterStep`.
class AnimatedNode : public PhysicalNode {
 public:
  /// Starts a clip of this node from its first frame.
  void play(AnimationClip& clip);
  /// Shows the frame reached in the previous step, then advances the clip by dt. A looping clip
  /// wraps; a clip that runs out hands over to `idleClip`.
  void animate(double dt);

  AnimationClip* animation = nullptr;  ///< the clip being played: one of this node's own
  double frame = 0;
  AnimationClip idleClip{0, 1, 0, false};
};

/// The cloth on the goal flagpole: hangs and waves; sinks away once every enemy is gone and
/// is hoisted again in the player's colours when the level is won.
class FlagNode : public AnimatedNode {
 public:
  /// The flagpole that spawns the flag is not kept.
  FlagNode(const NodeArguments& args, GameNode* owner);
  int afterStep(double dt) override;

  bool textureSwapped = false;
};

/// The driver on the player's tank: rides along, fidgets when the tank stands still, cheers
/// when an enemy dies, salutes a won level, and ejects 700 time units after the tank is
/// wrecked. Without a tank it removes itself.
class PilotNode : public AnimatedNode {
 public:
  PilotNode(const NodeArguments& args, GameNode* owner);
  int afterStep(double dt) override;
  void forget(const GameNode* gone) override;

  GameNode* host = nullptr;  ///< the tank ridden; cleared when it is removed
  bool ejected = false;
  double ejectTimer = 0;
  double trailTimer = 0;
  double idleTimer = 0;
  AnimationClip fidgetClipA{101, 199, 0.0006, false};
  AnimationClip victoryClip{251, 349, 0.00037, false};
  AnimationClip cheerClip{201, 249, 0.0015, false};
  AnimationClip fidgetClipB{351, 399, 0.0008, false};
};

/// The general riding the boss tank: collapses 900 time units after the boss is wrecked and
/// then lies still. Without a host it only stands and idles.
class BigBadNode : public AnimatedNode {
 public:
  BigBadNode(const NodeArguments& args, GameNode* owner);
  int afterStep(double dt) override;
  void forget(const GameNode* gone) override;

  GameNode* host = nullptr;  ///< the boss ridden; cleared when it is removed
  bool collapsing = false;
  double collapseTimer = 0;
  AnimationClip dieClip{1, 298, 0.001, false};
  AnimationClip deadClip{298, 300, 0.000001, true};
};

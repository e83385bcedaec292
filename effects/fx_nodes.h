#pragma once

#include <string>

#include "effects/fx_node.h"

// The game's effects. Each one is only a constructor choosing the texture, life, size curve
// and drift of an FXNode; lives in physics time units (2 ms), sizes in world units.

/// The fireball: grows from a tenth of its size to its size, then collapses.
class FXExplosionNode : public FXNode {
 public:
  FXExplosionNode(const Vec3d& at, double size);
};

/// A bright flash that grows over its whole life; without a size it grows from 1 to 4.
class FXBlastFlareNode : public FXNode {
 public:
  explicit FXBlastFlareNode(const Vec3d& at);
  FXBlastFlareNode(const Vec3d& at, double size);
};

/// A shock ring sent along a direction; the bigger it is, the shorter it lives (a size of 5 or
/// more does not live at all). It rises slowly.
class FXBlastWaveNode : public FXNode {
 public:
  FXBlastWaveNode(const Vec3d& at, const Vec3d& direction, double speed, double size);
};

/// A cloud of dust in one of three looks, drifting with the given velocity and rising slowly.
class FXDustNode : public FXNode {
 public:
  FXDustNode(const Vec3d& at, const Vec3d& velocity);
  /// The dust texture for a number of the game's generator (0 … 32767).
  static const char* textureFor(int randomNumber);
};

/// A small glint.
class FXShineNode : public FXNode {
 public:
  explicit FXShineNode(const Vec3d& at);
};

/// A red, orange or yellow spark: number 1 to 3, colour "R", "O" or "Y". Anything else makes
/// a spark that shows nothing and removes itself at its first step.
class FXSparkNode : public FXNode {
 public:
  FXSparkNode(const Vec3d& at, int number, const std::string& colour);
  /// The texture of a spark, or null when the number or colour is not one of the game's.
  static const char* textureFor(int number, const std::string& colour);
};

/// A blue spark, number 1 to 3; any other number removes itself at its first step.
class FXBlueSparkNode : public FXNode {
 public:
  FXBlueSparkNode(const Vec3d& at, int number);
};

/// A muzzle flash.
class FXFlareNode : public FXNode {
 public:
  explicit FXFlareNode(const Vec3d& at);
};

/// A puff of smoke: a standing one that grows from 0.2 to 2, or a drifting one of a given size.
class FXPuffNode : public FXNode {
 public:
  explicit FXPuffNode(const Vec3d& at);
  FXPuffNode(const Vec3d& at, const Vec3d& velocity, double size);
};

/// A red glow.
class FXRedGlowNode : public FXNode {
 public:
  explicit FXRedGlowNode(const Vec3d& at);
};

/// A tiny flare left behind by moving shots.
class FXTrailNode : public FXNode {
 public:
  explicit FXTrailNode(const Vec3d& at);
};

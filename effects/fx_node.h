#pragma once

#include <irrlicht.h>

#include <string>

#include "objects/game_node.h"

/// A short-lived glowing square: one camera-facing billboard drawn with additive blending
/// (by `EffectSquares`, together with the others of its texture),
/// moved by the world step like any body, ageing once per sub-step and growing then shrinking
/// along a two-phase size curve until its life runs out. Spawn one with `new`, hand it to
/// `spawnEffect` and forget it: the effect list owns it from then on.
///
/// The billboard is kept in `billboard`, not in `sceneNode` (which holds animated meshes
/// only); the effect moves and removes it itself.
class FXNode : public GameNode {
 public:
  FXNode() = default;
  ~FXNode() override;

  /// Sets the body up as a massless, non-solid drifter, the life and the size curve, and
  /// creates the billboard at `at`. Lives and times in physics time units (2 ms each), sizes
  /// as the edge of the square in world units.
  void init(const Vec3d& at, const std::string& texturePath, double lifeSpan, double startSize,
            double peakSize, double endSize, double peakTime);

  /// Ages the effect by dt, marks it dead once its life is below 0, resizes and moves the
  /// billboard.
  int afterStep(double dt) override;

  /// The edge length the curve gives for a remaining life.
  double sizeAt(double remaining) const;

  double life = 0;                                       ///< remaining life, time units
  double lifeSpan = 0;                                   ///< the life given at creation
  double startSize = 0;                                  ///< edge at creation
  double peakSize = 0;                                   ///< edge when `life` equals `peakTime`
  double peakTime = 0;                                   ///< remaining life at which the size peaks
  double endSize = 0;                                    ///< edge as `life` reaches 0
  double size = 0;                                       ///< current edge
  irr::scene::IBillboardSceneNode* billboard = nullptr;  ///< owned by the scene; removed with the effect
};

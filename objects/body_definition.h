#pragma once

#include <irrlicht.h>

#include <string>

#include "physics/polygon.h"

/// The values from which every node constructor sets up its body (see `applyDefinition`).
struct BodyDefinition {
  std::string name;
  irr::core::vector3d<double> position;
  double angle = 0;  ///< degrees
  Polygon shape;
  double mass = 1;
  double bounce = 0;
  double grip = 0;
  double drag = 0;
  double spinDrag = 0;
  bool fixed = false;
  bool noSpin = false;
  bool solid = false;
  irr::core::vector3d<double> velocity;
  double spin = 0;
  double maxSpeed = -1;  ///< negative: no cap
  double maxSpin = -1;   ///< negative: no cap
};

#pragma once

#include <irrlicht.h>

#include <string>

#include "objects/body_material.h"
#include "physics/polygon.h"

/// The body flags a class chooses, set by name and combined with `|`: `Solid | NoSpin | Fixed`.
/// `Fixed` keeps the position, `NoSpin` keeps the angle, `Solid` collides with the other active
/// bodies.
enum BodyFlags : unsigned { NoFlags = 0, Fixed = 1u << 0, NoSpin = 1u << 1, Solid = 1u << 2 };

constexpr BodyFlags operator|(BodyFlags a, BodyFlags b) {
  return static_cast<BodyFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// A speed or spin cap that caps nothing.
constexpr double noCap = -1;

/// The values from which every node constructor sets up its body (see `applyDefinition`).
struct BodyDefinition {
  std::string name;
  irr::core::vector3d<double> position;
  double angle = 0;  ///< degrees
  Polygon shape;
  BodyMaterial material;
  bool fixed = false;
  bool noSpin = false;
  bool solid = false;
  irr::core::vector3d<double> velocity;
  double spin = 0;
  double maxSpeed = noCap;  ///< negative: no cap
  double maxSpin = noCap;   ///< negative: no cap
};

#pragma once

#include <irrlicht.h>

#include <cfloat>
#include <cmath>

/// Doubles become the engine's floats here. Values past the float range (a corrupt
/// definition, a body flung far away) are clamped instead of overflowing the conversion.
inline float toFloat(double value) {
  if (std::isnan(value)) return static_cast<float>(value);
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

inline irr::core::vector3df toFloatVector(const irr::core::vector3d<double>& v) {
  return irr::core::vector3df(toFloat(v.X), toFloat(v.Y), toFloat(v.Z));
}

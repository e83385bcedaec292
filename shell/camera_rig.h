#pragma once

#include <irrlicht.h>

/// The chase camera's state: where it is, how far behind and above the tank it hangs, and
/// how much it shakes.
struct CameraRig {
  irr::core::vector3d<double> position{0, 0, -20.0};
  irr::core::vector3d<double> unused{0, 0, 0};
  irr::scene::ICameraSceneNode* camera = nullptr;
  double distance = 5.0;  ///< behind the target, world units
  double height = 5.0;    ///< above the ground, world units
  double angle = 0;       ///< degrees
  double orbitRate = 0;
  double unusedRate = 0.4;
  double shake = 0;
};

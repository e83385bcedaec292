#pragma once

/// How a body feels to the physics, as its definition file gives it. Travels whole from the
/// file through the factory into the body record.
struct BodyMaterial {
  double mass = 1.0;
  double bounce = 0.5;    ///< share of the closing speed given back on contact
  double grip = 0.5;      ///< how much a contact turns sliding into spin
  double drag = 1.0;      ///< ground friction on the velocity
  double spinDrag = 0.5;  ///< ground friction on the spin
};

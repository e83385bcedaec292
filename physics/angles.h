#pragma once

/// Degrees to radians for headings, outlines and the camera. The game has always used
/// single-precision pi here; keeping it keeps every level's bodies where they were.
constexpr double degreesToRadians(double degrees) { return degrees * 3.1415927410125732 / 180.0; }
/// The double pi of impulses and point velocities.
constexpr double physicsPi = 3.141592653589793;

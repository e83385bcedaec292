#pragma once

/// A colour with components in 0..1 (values above 1 are clipped when written), given as 0xRRGGBB
/// in the palette.
struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;

  static constexpr Rgb hex(unsigned value) {
    return Rgb{((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
  }
  /// Mixes toward another colour: t = 0 keeps this one, t = 1 gives the other.
  constexpr Rgb mix(Rgb other, double t) const {
    return Rgb{r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
  }
};

constexpr Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
constexpr Rgb operator*(Rgb a, double s) { return {a.r * s, a.g * s, a.b * s}; }

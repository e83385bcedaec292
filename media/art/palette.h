#pragma once

/// An opaque colour with components in 0..1, written as 0xRRGGBB in the tables below.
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

/// The game's small palette: a sunlit desert at war. Every picture takes its colours from here
/// so the screens read as one poster series.
namespace palette {
constexpr Rgb kSandLight = Rgb::hex(0xF2D7A0);
constexpr Rgb kSand = Rgb::hex(0xE3B873);
constexpr Rgb kOchre = Rgb::hex(0xC98A32);
constexpr Rgb kOchreDeep = Rgb::hex(0xA2661F);
constexpr Rgb kRust = Rgb::hex(0x9C3D1C);
constexpr Rgb kRustDark = Rgb::hex(0x5E2412);
constexpr Rgb kOlive = Rgb::hex(0x6B6B33);
constexpr Rgb kOliveDark = Rgb::hex(0x44451F);
constexpr Rgb kGunmetal = Rgb::hex(0x3A4149);
constexpr Rgb kGunmetalDark = Rgb::hex(0x1F2429);
constexpr Rgb kGunmetalLight = Rgb::hex(0x67717B);
constexpr Rgb kHazard = Rgb::hex(0xF5C518);
constexpr Rgb kBlack = Rgb::hex(0x111111);
constexpr Rgb kWhite = Rgb::hex(0xFFF8EC);
/// The player's accent.
constexpr Rgb kTeal = Rgb::hex(0x19C3C8);
constexpr Rgb kTealDark = Rgb::hex(0x0C6E78);
/// The enemy's accent.
constexpr Rgb kRed = Rgb::hex(0xD8262B);
constexpr Rgb kRedDark = Rgb::hex(0x7A1014);
constexpr Rgb kSkyHigh = Rgb::hex(0xF0A24A);
constexpr Rgb kSkyLow = Rgb::hex(0xFBE3A6);
}  // namespace palette

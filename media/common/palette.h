#pragma once

#include "media/common/colour.h"

/// The game's one palette: a sunlit desert at war. Pictures, textures, the sky and the effects all
/// take their colours from here so the screens and the levels read as one poster series.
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
/// Materials of the world's objects.
constexpr Rgb kConcrete = Rgb::hex(0xA9A295);
constexpr Rgb kBone = Rgb::hex(0xEEE6D6);
constexpr Rgb kGreen = Rgb::hex(0x4F7F3A);
constexpr Rgb kWood = Rgb::hex(0x6E4A2C);
constexpr Rgb kSkin = Rgb::hex(0xD9A07A);
/// The pig's dress.
constexpr Rgb kPigPink = Rgb::hex(0xF4A6B4);
constexpr Rgb kPigDeep = Rgb::hex(0xD8788F);
constexpr Rgb kPigBelly = Rgb::hex(0xF9C6CF);
constexpr Rgb kPigHoof = Rgb::hex(0x6A3A3A);
}  // namespace palette

#pragma once

#include <irrlicht.h>

#include <vector>

/// One picture of a timed story screen as it is due at some clock value: the part of the
/// image from its top-left corner of the given size, drawn at (x, y) with brightness 0..255.
struct ScreenPicture {
  const char* file;
  double brightness;
  irr::s32 x, y;
  irr::s32 width, height;
};

/// The intro's pictures due at clock c (milliseconds, from -6000) on a w x h screen, in
/// drawing order.
std::vector<ScreenPicture> introPictures(double c, irr::s32 w, irr::s32 h);
/// The two controls screens' pictures due at clock c (from 0).
std::vector<ScreenPicture> controlsPictures(double c, irr::s32 w, irr::s32 h);
/// The ending's pictures due at clock c (from 0); the unlock notice names the mode that
/// finishing unlocks, which depends on whether the cannon is on now.
std::vector<ScreenPicture> endingPictures(double c, irr::s32 w, irr::s32 h, bool cannonMode);

/// Draws the pictures over a black screen: the scene must have begun.
void drawScreenPictures(irr::video::IVideoDriver* driver, const std::vector<ScreenPicture>& pictures);

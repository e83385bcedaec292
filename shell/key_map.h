#pragma once

/// The fifteen control and menu keys, as Irrlicht key codes (equal to the Windows
/// virtual-key codes). Forward and left have two entries so that QWERTY (W/A) and
/// AZERTY (Z/Q) both work at once.
struct KeyMap {
  int forward = 0x57;     ///< W
  int forwardAlt = 0x5A;  ///< Z
  int back = 0x53;        ///< S
  int turnLeft = 0x25;    ///< left arrow
  int turnRight = 0x27;   ///< right arrow
  int right = 0x44;       ///< D
  int left = 0x41;        ///< A
  int leftAlt = 0x51;     ///< Q
  int fire = 0x20;        ///< space
  int spare = 0x26;       ///< up arrow, read by nothing
  int confirm = 0x0D;     ///< Return
  int pause = 0x50;       ///< P
  int menuUp = 0x26;      ///< up arrow
  int menuDown = 0x28;    ///< down arrow
  int escape = 0x1B;      ///< Escape
};

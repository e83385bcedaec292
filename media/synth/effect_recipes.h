#pragma once

#include "media/synth/audio_buffer.h"

/// One function per sound effect of the game. Each returns the raw sound at its natural
/// balance; the catalogue brings every effect to the same loudness afterwards. Sounds played at a
/// position in the world are mono, since only mono sources can be placed in 3D; flat interface
/// cues may be stereo.

// Impacts and weapons.
AudioBuffer makeBigExplosion();
AudioBuffer makeSmallBurst();
AudioBuffer makeCannonShot();
AudioBuffer makeHollowBump();
AudioBuffer makeIronClang();
/// Variant 1, 2 or 3: three different whines so repeated hits do not sound like one sample.
AudioBuffer makeRicochet(int variant);

// Machines and creatures.
AudioBuffer makeAirBlast();
AudioBuffer makeOink();
AudioBuffer makeElectricShock();
AudioBuffer makeEjectWhoosh();
AudioBuffer makeSpikeScrape();
AudioBuffer makePlanePass();

// Interface cues.
AudioBuffer makeMineBeeps();
AudioBuffer makeMenuClick();
AudioBuffer makeMenuConfirm();
AudioBuffer makeWinnerCue();
AudioBuffer makeVictoryFanfare();

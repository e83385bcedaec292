#pragma once

#include "media/synth/audio_buffer.h"
#include "media/synth/song_plan.h"

/// Plays a plan through the band into a finished stereo track: every note synthesised, humanised
/// a little, mixed with a shared room, folded into a seamless loop when the plan loops, and
/// mastered to the music level.
AudioBuffer renderSong(const SongPlan& plan);

/// Music loudness in dBFS before the game's volume of 0.5, a common target for every track: at
/// that volume the music sits about 5 dB under the effects, both clear.
constexpr double kMusicLoudnessDb = -11.5;
/// No music sample goes above this, leaving room for the encoder's overshoot.
constexpr double kMusicCeiling = 0.84;

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "media/synth/audio_buffer.h"

/// One file of "Snd/": its name, how to make it, and whether it is music (stereo .mp3) or an
/// effect (.wav). `make` returns the finished, mastered sound.
struct SoundJob {
  std::string fileName;
  bool music;
  std::function<AudioBuffer()> make;
};

/// Every sound and track the game plays, music first since it takes longest.
std::vector<SoundJob> soundCatalogue();

/// Loudness every effect is brought to, in dBFS (see mastering::loudnessDb).
constexpr double kEffectLoudnessDb = -13.0;
/// No effect sample goes above this.
constexpr double kEffectCeiling = 0.89;

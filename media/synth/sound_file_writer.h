#pragma once

#include <string>

#include "media/synth/audio_buffer.h"

/// Writes finished sounds through libsndfile: effects as 16-bit PCM .wav, music as stereo .mp3.
/// Both return false and fill `error` when the file cannot be written.
bool writeWav(const std::string& path, const AudioBuffer& buffer, std::string& error);
bool writeMp3(const std::string& path, const AudioBuffer& buffer, std::string& error);

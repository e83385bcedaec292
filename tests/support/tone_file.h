#pragma once

#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

/// Writes a mono 44.1 kHz sine tone as a .wav file: a stand-in for the game's sounds.
inline bool writeTone(const std::string& path, double seconds, double frequency = 440) {
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  std::vector<short> samples(size_t(seconds * 44100));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = short(8000 * std::sin(2 * 3.141592653589793 * frequency * double(i) / 44100));
  sf_write_short(file, samples.data(), sf_count_t(samples.size()));
  sf_close(file);
  return true;
}

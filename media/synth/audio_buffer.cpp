/*
 * Accumulates audio into an interleaved float buffer and drops anything past the last frame. Both
 * panning paths use angle (pan+1)·π/4 with cos/sin scaled by √2. A centred value therefore reaches
 * each channel at unit gain, and hard left gives √2 on the left and 0 on the right. mix adds equal
 * layouts directly, spreads mono sources over stereo, and otherwise averages the two source
 * channels into one.
 */
#include "media/synth/audio_buffer.h"

#include <algorithm>
#include <cmath>

void AudioBuffer::addPanned(size_t frame, double value, double pan) {
  if (frame >= frames()) return;
  if (channelCount == 1) {
    data[frame] += static_cast<float>(value);
    return;
  }
  const double angle = (pan + 1.0) * 0.25 * 3.14159265358979323846;
  data[frame * 2] += static_cast<float>(value * std::cos(angle) * 1.41421356);
  data[frame * 2 + 1] += static_cast<float>(value * std::sin(angle) * 1.41421356);
}

void AudioBuffer::mix(const AudioBuffer& source, size_t atFrame, double gain, double pan) {
  if (atFrame >= frames()) return;
  // A source that runs past the end is truncated, so no write goes out of range.
  const size_t count = std::min(source.frames(), frames() - atFrame);
  const float* in = source.data.data();
  float* out = data.data() + atFrame * channelCount;
  if (source.channels() == channelCount) {
    const float g = static_cast<float>(gain);
    for (size_t k = 0; k < count * channelCount; ++k) out[k] += in[k] * g;
  } else if (source.channels() == 1) {
    // Equal-power pan gains once per note rather than once per sample.
    const double angle = (pan + 1.0) * 0.25 * 3.14159265358979323846;
    const float left = static_cast<float>(gain * std::cos(angle) * 1.41421356);
    const float right = static_cast<float>(gain * std::sin(angle) * 1.41421356);
    for (size_t i = 0; i < count; ++i) {
      out[2 * i] += in[i] * left;
      out[2 * i + 1] += in[i] * right;
    }
  } else {
    const float g = static_cast<float>(0.5 * gain);
    for (size_t i = 0; i < count; ++i) out[i] += (in[2 * i] + in[2 * i + 1]) * g;
  }
}

void AudioBuffer::scale(double gain) {
  for (float& s : data) s = static_cast<float>(s * gain);
}

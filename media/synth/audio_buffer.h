#pragma once

#include <cstddef>
#include <vector>

/// Interleaved float frames, mono or stereo, at the synthesiser's rate. Writes outside the
/// buffer are dropped, so voices can ring past the end without checks at every call site.
class AudioBuffer {
 public:
  AudioBuffer(int channels, size_t frames) : channelCount(channels), data(channels * frames, 0.0f) {}

  int channels() const { return channelCount; }
  size_t frames() const { return data.size() / channelCount; }
  float at(size_t frame, int channel) const { return data[frame * channelCount + channel]; }
  float& at(size_t frame, int channel) { return data[frame * channelCount + channel]; }

  void add(size_t frame, int channel, double value) {
    if (frame < frames()) data[frame * channelCount + channel] += static_cast<float>(value);
  }
  /// Adds a mono value with equal-power panning (-1 left … 1 right); a mono buffer ignores the pan.
  void addPanned(size_t frame, double value, double pan);
  /// Adds another buffer (same channel count, or a mono source spread over both channels) at a frame.
  void mix(const AudioBuffer& source, size_t atFrame, double gain = 1.0, double pan = 0.0);

  void resize(size_t newFrames) { data.resize(newFrames * channelCount, 0.0f); }
  void scale(double gain);
  const std::vector<float>& samples() const { return data; }
  std::vector<float>& samples() { return data; }

 private:
  int channelCount;
  std::vector<float> data;
};

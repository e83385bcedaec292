#pragma once

#include <AL/al.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sound/sound_decoder.h"

namespace sound {

/// Feeds a long file to an OpenAL source a piece at a time through a small queue of buffers,
/// so music never sits decoded whole in memory. The mixer thread keeps the queue full.
class SoundStream {
 public:
  SoundStream() = default;
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;
  /// The source must no longer hold the buffers (see `Voice`).
  ~SoundStream();

  /// Opens the file and makes the buffers (with the engine's context current).
  bool open(const std::string& path, bool positional, bool looped);
  /// Fills every buffer and queues them on the source.
  void start(ALuint source);
  /// Requeues the buffers the source has played and restarts a source that ran dry while
  /// playing (the mixer thread was late).
  void refill(ALuint source, bool paused);
  /// True once the whole file has been played (never for a looped stream).
  bool drained() const { return done; }

 private:
  static constexpr int kBufferCount = 4;
  /// Fills one buffer with the next piece; false when there is nothing left.
  bool fill(ALuint buffer);

  SoundDecoder decoder;
  int channels = 1;
  bool looped = false;
  bool ended = false;
  bool done = false;
  std::array<ALuint, kBufferCount> buffers{};
  bool haveBuffers = false;
  std::vector<int16_t> piece;
};

}  // namespace sound

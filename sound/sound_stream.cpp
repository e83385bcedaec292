#include "sound/sound_stream.h"

#include <memory>

#include "sound/quiet_stderr.h"

namespace sound {

SoundStream::~SoundStream() {
  if (haveBuffers) alDeleteBuffers(kBufferCount, buffers.data());
}

bool SoundStream::open(const std::string& path, bool positional, bool loop) {
  if (!decoder.open(path)) return false;
  channels = playbackChannels(decoder.channels(), positional);
  looped = loop;
  alGetError();
  alGenBuffers(kBufferCount, buffers.data());
  haveBuffers = alGetError() == AL_NO_ERROR;
  return haveBuffers;
}

bool SoundStream::fill(ALuint buffer) {
  // An eighth of a second a piece: four of them ride out any hiccup of the 10 ms mixer thread.
  const long frames = decoder.sampleRate() / 8 + 1;
  piece.clear();
  std::unique_ptr<QuietStderr> quiet;
  if (decoder.isMpeg()) quiet = std::make_unique<QuietStderr>();
  while (!ended && static_cast<long>(piece.size()) < frames * channels) {
    const long wanted = frames - static_cast<long>(piece.size()) / channels;
    if (decoder.read(piece, wanted, channels) > 0) continue;
    // At the end: a looped stream starts over, unless the file yields nothing from its start.
    if (!looped || !decoder.rewind() || piece.empty()) ended = true;
    if (looped && !ended && decoder.read(piece, wanted, channels) <= 0) ended = true;
  }
  if (piece.empty()) return false;
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, piece.data(),
               static_cast<ALsizei>(piece.size() * sizeof(int16_t)), decoder.sampleRate());
  return true;
}

void SoundStream::start(ALuint source) {
  for (ALuint buffer : buffers) {
    if (!fill(buffer)) break;
    alSourceQueueBuffers(source, 1, &buffer);
  }
}

void SoundStream::refill(ALuint source, bool paused) {
  ALint processed = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  // Every played buffer leaves the queue, so a restart below never replays old ones.
  bool queuedFresh = false;
  while (processed-- > 0) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    if (fill(buffer)) {
      alSourceQueueBuffers(source, 1, &buffer);
      queuedFresh = true;
    }
  }
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (state != AL_STOPPED) return;
  if (queuedFresh && !paused) {
    alSourcePlay(source);
  } else if (ended) {
    done = true;
  }
}

}  // namespace sound

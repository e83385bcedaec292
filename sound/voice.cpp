/*
 * A Voice is one playing instance of a loaded file, kept two ways: an OpenAL source when a device
 * exists, and a clock of played seconds that pauses with it. attach makes the source and either
 * binds the file's buffer or opens a SoundStream; begin starts the clock and playback; the mixer
 * thread calls update to refill streams and detach to free the source. Each method takes the
 * voice's own mutex, because the game thread and the mixer thread both reach it, and each OpenAL
 * call runs with the owning context current. finishedLocked believes OpenAL only while the device
 * is connected and otherwise goes by the clock.
 */
#include "sound/voice.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "sound/audio_device.h"
#include "sound/sound_file_cache.h"

namespace sound {
namespace {

// A zero minimum distance would silence the sound entirely under inverse-distance attenuation.
constexpr float kSmallestDistance = 0.001f;

float clampVolume(float volume) {
  // NaN becomes silence; 2 plays at 1 and -1 at 0.
  if (std::isnan(volume)) return 0.0f;
  return std::min(1.0f, std::max(0.0f, volume));
}

/// Irrlicht's world is left-handed, OpenAL's right-handed: mirror z so left stays left.
void alPosition(ALuint source, ALenum what, const irr::core::vector3df& v) {
  // A point (1, 2, 3) is handed to OpenAL as (1, 2, -3).
  alSource3f(source, what, v.X, v.Y, -v.Z);
}

bool finite(const irr::core::vector3df& v) {
  return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z);
}

}  // namespace

Voice::Voice(const SoundFile& file, bool positional, bool looped)
    : filePath(file.path), positional(positional), looped(looped), seconds(file.seconds) {}

// Destruction also frees the source, for a voice never detached.
Voice::~Voice() { detach(); }

bool Voice::attach(ALCcontext* ownerContext, const SoundFile& file) {
  std::lock_guard<std::mutex> lock(mutex);
  // Clears older errors, so the check sees only alGenSources.
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    source = 0;
    return false;
  }
  context = ownerContext;
  // The device is kept so finishedLocked can ask whether it is still connected.
  device = alcGetContextsDevice(context);
  if (file.streamed) {
    stream = std::make_unique<SoundStream>();
    if (!stream->open(file.path, positional, looped)) {
      // A stream that cannot open frees the new source, so a failed attach leaves nothing behind.
      releaseSourceLocked();
      return false;
    }
    // Queues the first pieces now, so the source has sound when begin plays it.
    stream->start(source);
  } else {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(positional ? file.positionalBuffer : file.flatBuffer));
    // OpenAL loops a whole buffer itself; a stream loops instead by rewinding its decoder.
    alSourcei(source, AL_LOOPING, looped ? AL_TRUE : AL_FALSE);
  }
  if (!positional) {
    // Flat: glued to the listener, so it sounds the same wherever the camera goes.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
  }
  // Flat voices return early there, keeping their rolloff of zero.
  applyDistancesLocked();
  return true;
}

void Voice::begin(const irr::core::vector3df& position, bool startPaused) {
  std::lock_guard<std::mutex> lock(mutex);
  paused = startPaused;
  // The clock starts even without a source, so a silent voice still ends after its length.
  resumedAt = Clock::now();
  if (!source) return;
  ContextScope scope(context);
  if (positional && finite(position)) alPosition(source, AL_POSITION, position);
  if (!paused) alSourcePlay(source);
}

void Voice::setVolume(float volume) {
  std::lock_guard<std::mutex> lock(mutex);
  if (!source) return;
  ContextScope scope(context);
  alSourcef(source, AL_GAIN, clampVolume(volume));
}

void Voice::setPaused(bool pause) {
  std::lock_guard<std::mutex> lock(mutex);
  // Asking for the current state is ignored, so a second pause does not reset the played time.
  if (finished || pause == paused) return;
  if (pause) {
    // Banks the seconds played so far; resuming restarts the clock from now, so 3 s played, a
    // pause, then 2 s more make 5 s.
    playedSeconds = clockSecondsLocked();
  } else {
    resumedAt = Clock::now();
  }
  paused = pause;
  if (!source) return;
  ContextScope scope(context);
  if (pause) {
    alSourcePause(source);
  } else {
    alSourcePlay(source);
  }
}

void Voice::setPosition(const irr::core::vector3df& position) {
  std::lock_guard<std::mutex> lock(mutex);
  if (!source || !positional || !finite(position)) return;
  ContextScope scope(context);
  alPosition(source, AL_POSITION, position);
}

void Voice::setMinDistance(float distance) {
  std::lock_guard<std::mutex> lock(mutex);
  if (std::isnan(distance)) return;
  // Zero or negative becomes 0.001; the value is kept even when no source exists yet.
  minDistance = std::max(kSmallestDistance, distance);
  applyDistancesLocked();
}

void Voice::setMaxDistance(float distance) {
  std::lock_guard<std::mutex> lock(mutex);
  if (std::isnan(distance)) return;
  maxDistance = std::max(kSmallestDistance, distance);
  applyDistancesLocked();
}

void Voice::applyDistancesLocked() {
  if (!source || !positional) return;
  ContextScope scope(context);
  // Full loudness up to the minimum distance, then inverse-distance falloff down to the
  // maximum distance, and no quieter beyond it.
  alSourcef(source, AL_REFERENCE_DISTANCE, minDistance);
  // The maximum never falls below the minimum: a minimum of 10 and a maximum of 5 give 10 for
  // both.
  alSourcef(source, AL_MAX_DISTANCE, std::max(minDistance, maxDistance));
  alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
}

bool Voice::isFinished() {
  std::lock_guard<std::mutex> lock(mutex);
  return finishedLocked();
}

void Voice::stop() {
  std::lock_guard<std::mutex> lock(mutex);
  // Marked finished first, so update stops refilling and the mixer sweeps the voice out.
  finished = true;
  if (!source) return;
  ContextScope scope(context);
  alSourceStop(source);
}

bool Voice::update() {
  std::lock_guard<std::mutex> lock(mutex);
  // A finished stream is not refilled, so refill cannot restart a voice that was stopped.
  if (stream && !finished) {
    ContextScope scope(context);
    stream->refill(source, paused);
  }
  return finishedLocked();
}

void Voice::detach() {
  std::lock_guard<std::mutex> lock(mutex);
  finished = true;
  releaseSourceLocked();
}

bool Voice::finishedLocked() {
  if (finished) return true;
  // OpenAL's state is believed only while the device is connected; after a disconnect, or with no
  // source, the clock decides.
  if (source && deviceConnectedLocked()) {
    if (stream) {
      // A stream's source also stops when it runs dry between pieces, so the stream's own drained
      // flag decides instead.
      finished = stream->drained();
    } else {
      ContextScope scope(context);
      ALint state = AL_STOPPED;
      alGetSourcei(source, AL_SOURCE_STATE, &state);
      // A source paused before it ever played is in AL_INITIAL, not stopped, so it does not count
      // as finished.
      finished = state == AL_STOPPED;
    }
  } else if (!looped) {
    // A looped voice without a working source never ends by the clock; only stop or detach ends
    // it.
    finished = clockSecondsLocked() >= seconds;
  }
  return finished;
}

bool Voice::deviceConnectedLocked() const {
  ALCint connected = ALC_TRUE;
  // connected starts true, so a query that writes nothing leaves the device counted as connected.
  alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
  return connected == ALC_TRUE;
}

double Voice::clockSecondsLocked() const {
  // While paused the banked time stands still.
  if (paused) return playedSeconds;
  return playedSeconds + std::chrono::duration<double>(Clock::now() - resumedAt).count();
}

void Voice::releaseSourceLocked() {
  if (!source) {
    stream.reset();
    return;
  }
  ContextScope scope(context);
  alSourceStop(source);
  // Unbinding the buffer also empties a stream's queue, so the stream's destructor below can
  // delete its buffers once the source is gone.
  alSourcei(source, AL_BUFFER, 0);
  alDeleteSources(1, &source);
  source = 0;
  stream.reset();
  context = nullptr;
  device = nullptr;
}

}  // namespace sound

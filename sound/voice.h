#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <irrlicht.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "sound/sound_stream.h"

namespace sound {

struct SoundFile;

/// One playing sound, shared by the mixer and the caller's handle. Its own lock guards it, so
/// a handle works from any thread and stays safe after the engine is gone: the engine detaches
/// every voice (under this lock) before it closes the device, and a detached voice is finished.
///
/// Without a device (or once the device is unplugged) a voice keeps time with a monotonic
/// clock, so it lasts as long as the file either way.
class Voice {
 public:
  /// Distance at which a positional sound stops getting quieter unless told otherwise.
  static constexpr float kDefaultMaxDistance = 1.0e9f;

  Voice(const SoundFile& file, bool positional, bool looped);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  /// Gives the voice an OpenAL source over the file's buffer or a stream (the caller has the
  /// context current). False when the device refuses, e.g. out of sources.
  bool attach(ALCcontext* context, const SoundFile& file);
  /// Sets the position and starts or holds the sound.
  void begin(const irr::core::vector3df& position, bool paused);

  void setVolume(float volume);
  void setPaused(bool paused);
  void setPosition(const irr::core::vector3df& position);
  void setMinDistance(float distance);
  void setMaxDistance(float distance);
  bool isFinished();
  void stop();

  /// The canonical path of the file it plays.
  const std::string& path() const { return filePath; }
  /// Mixer thread: keeps a stream fed. Returns true once the voice has finished.
  bool update();
  /// Ends the voice and frees its source; it reports finished from then on.
  void detach();

 private:
  /// With the lock held.
  bool finishedLocked();
  void releaseSourceLocked();
  void applyDistancesLocked();
  double clockSecondsLocked() const;
  bool deviceConnectedLocked() const;

  std::mutex mutex;
  const std::string filePath;
  const bool positional;
  const bool looped;
  const double seconds;
  bool paused = true;
  bool finished = false;
  float minDistance = 1.0f;
  float maxDistance = kDefaultMaxDistance;

  ALCcontext* context = nullptr;
  ALCdevice* device = nullptr;
  ALuint source = 0;
  std::unique_ptr<SoundStream> stream;

  // The clock that decides the end without a device.
  using Clock = std::chrono::steady_clock;
  double playedSeconds = 0;
  Clock::time_point resumedAt;
};

}  // namespace sound

#pragma once

#include <irrlicht.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound/audio_device.h"
#include "sound/sound_file_cache.h"

namespace sound {

class Voice;

/// The engine's inside: the device, the loaded files and the playing voices. A thread of its
/// own feeds the streams and reclaims finished voices; the main thread starts and queries
/// sounds under the same lock.
class Mixer {
 public:
  /// `openDevice` false, or no device to be had, runs silently with the same answers.
  explicit Mixer(bool openDevice);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  /// Stops every sound and joins the thread; handles still held stay safe (finished).
  ~Mixer();

  /// Starts a file flat or at a position; null when it cannot be played.
  std::shared_ptr<Voice> play(const std::string& file, bool positional, const irr::core::vector3df& position,
                              bool looped, bool startPaused);
  bool isCurrentlyPlaying(const std::string& file);
  void stopAll();
  void setListener(const irr::core::vector3df& position, const irr::core::vector3df& lookDirection,
                   const irr::core::vector3df& velocity, const irr::core::vector3df& up);
  void setMasterVolume(float volume);
  int sourceCount() const;
  std::string sourceName(int index) const;
  bool hasDevice() const { return device.isOpen(); }

 private:
  void run();
  /// Feeds streams and drops finished voices; with the lock held.
  void updateVoicesLocked();

  AudioDevice device;
  mutable std::mutex mutex;
  SoundFileCache cache;
  std::vector<std::shared_ptr<Voice>> voices;
  std::condition_variable wake;
  bool quitting = false;
  std::thread thread;
};

}  // namespace sound

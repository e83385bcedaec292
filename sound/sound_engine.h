#pragma once

#include <irrlicht.h>

#include <memory>
#include <string>

namespace sound {

class Mixer;
class Voice;

/// A handle on one playing sound. Reference counted: the engine hands it out with one
/// reference for the caller, who gives it up with `drop`; a sound still playing goes on.
class Sound {
 public:
  /// Loudness 0..1; values outside are clamped.
  void setVolume(float volume);
  void setIsPaused(bool paused);
  /// Moves a positional sound.
  void setPosition(const irr::core::vector3df& position);
  /// Distance up to which a positional sound plays at full loudness.
  void setMinDistance(float distance);
  /// Distance beyond which a positional sound gets no quieter.
  void setMaxDistance(float distance);
  /// True once the sound has ended (a looped sound only ends by `stop`).
  bool isFinished() const;
  /// Ends the sound at once.
  void stop();
  void grab();
  /// Gives up this reference; the last one frees the handle.
  void drop();

 private:
  friend class SoundEngine;
  explicit Sound(std::shared_ptr<Voice> voice);
  ~Sound();
  /// Shared with the engine's mixer; outlives the engine safely (it is then finished).
  std::shared_ptr<Voice> voice;
  int references = 1;
};

/// The game's sound engine: flat and positional playback by file name. Mixes on a thread
/// of its own and is safe to call from the main thread at any time. When no audio device
/// can be opened it runs silently with the same answers (sounds still last their real length).
class SoundEngine {
 public:
  /// Opens the default output device, or the silent engine when there is none.
  static SoundEngine* create();
  /// An engine that never opens a device.
  static SoundEngine* createSilent();

  /// Plays a file flat. Returns a handle only when track is set (the caller drops it), and
  /// null when the file cannot be played.
  Sound* play2D(const std::string& file, bool looped = false, bool startPaused = false, bool track = false);
  /// Plays a file at a position in the world, heard from the listener.
  Sound* play3D(const std::string& file, const irr::core::vector3df& position, bool looped = false,
                bool startPaused = false, bool track = false);
  /// True while a sound of that file name plays (names differing only in case match).
  bool isCurrentlyPlaying(const std::string& file) const;
  void stopAllSounds();
  void setListenerPosition(const irr::core::vector3df& position, const irr::core::vector3df& lookDirection,
                           const irr::core::vector3df& velocity = {0, 0, 0},
                           const irr::core::vector3df& up = {0, 1, 0});
  /// Master volume 0..1.
  void setSoundVolume(float volume);
  /// The sounds loaded so far, in the order they were first played.
  int getSoundSourceCount() const;
  std::string getSoundSourceName(int index) const;
  /// True when a real output device is open.
  bool hasDevice() const;
  void drop();

 private:
  explicit SoundEngine(bool openDevice);
  ~SoundEngine();
  std::unique_ptr<Mixer> mixer;
};

}  // namespace sound

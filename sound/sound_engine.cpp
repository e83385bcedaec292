/*
 * Implements the public engine and its Sound handles as thin forwards to a Mixer and to the shared
 * Voice each handle wraps. A Sound counts its own references, starting at one, and deletes itself
 * when drop brings the count to zero. Deleting a handle leaves the voice with the mixer, which
 * keeps it playing until it ends. The engine is made only through create or createSilent and freed
 * through drop.
 */
#include "sound/sound_engine.h"

#include "sound/mixer.h"
#include "sound/voice.h"

namespace sound {

Sound::Sound(std::shared_ptr<Voice> voice) : voice(std::move(voice)) {}
Sound::~Sound() = default;
void Sound::setVolume(float volume) { voice->setVolume(volume); }
void Sound::setIsPaused(bool paused) { voice->setPaused(paused); }
void Sound::setPosition(const irr::core::vector3df& position) { voice->setPosition(position); }
void Sound::setMinDistance(float distance) { voice->setMinDistance(distance); }
void Sound::setMaxDistance(float distance) { voice->setMaxDistance(distance); }
bool Sound::isFinished() const { return voice->isFinished(); }
void Sound::stop() { voice->stop(); }
// The count is a plain int, so grab and drop on one handle must not race each other.
void Sound::grab() { ++references; }
void Sound::drop() {
  // Deleting the handle gives up only its share of the voice; the mixer's list keeps the voice
  // until it finishes.
  if (--references == 0) delete this;
}

SoundEngine::SoundEngine(bool openDevice) : mixer(new Mixer(openDevice)) {}
SoundEngine::~SoundEngine() = default;
SoundEngine* SoundEngine::create() { return new SoundEngine(true); }
SoundEngine* SoundEngine::createSilent() { return new SoundEngine(false); }

Sound* SoundEngine::play2D(const std::string& file, bool looped, bool startPaused, bool track) {
  // Flat sounds ignore position, so the origin is passed.
  std::shared_ptr<Voice> voice = mixer->play(file, false, {0, 0, 0}, looped, startPaused);
  // With track false the voice still plays in the mixer but no handle is made; a failed play gives
  // null either way.
  return voice && track ? new Sound(std::move(voice)) : nullptr;
}

Sound* SoundEngine::play3D(const std::string& file, const irr::core::vector3df& position, bool looped,
                           bool startPaused, bool track) {
  std::shared_ptr<Voice> voice = mixer->play(file, true, position, looped, startPaused);
  return voice && track ? new Sound(std::move(voice)) : nullptr;
}

bool SoundEngine::isCurrentlyPlaying(const std::string& file) const {
  return mixer->isCurrentlyPlaying(file);
}
void SoundEngine::stopAllSounds() { mixer->stopAll(); }

void SoundEngine::setListenerPosition(const irr::core::vector3df& position,
                                      const irr::core::vector3df& lookDirection,
                                      const irr::core::vector3df& velocity, const irr::core::vector3df& up) {
  mixer->setListener(position, lookDirection, velocity, up);
}

void SoundEngine::setSoundVolume(float volume) { mixer->setMasterVolume(volume); }
int SoundEngine::getSoundSourceCount() const { return mixer->sourceCount(); }
std::string SoundEngine::getSoundSourceName(int index) const { return mixer->sourceName(index); }
bool SoundEngine::hasDevice() const { return mixer->hasDevice(); }
// Deleting the engine deletes the mixer, which stops its thread and every sound; handles still
// held then report finished.
void SoundEngine::drop() { delete this; }

}  // namespace sound

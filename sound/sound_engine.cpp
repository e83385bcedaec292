// Placeholder: a silent engine that plays nothing. Replaced by the real mixer.
#include "sound/sound_engine.h"

namespace sound {

class Mixer {};
struct Voice {};

Sound::Sound(Mixer* m, std::shared_ptr<Voice> v) : mixer(m), voice(std::move(v)) {}
Sound::~Sound() = default;
void Sound::setVolume(float) {}
void Sound::setIsPaused(bool) {}
void Sound::setPosition(const irr::core::vector3df&) {}
void Sound::setMinDistance(float) {}
void Sound::setMaxDistance(float) {}
bool Sound::isFinished() const { return true; }
void Sound::stop() {}
void Sound::grab() { ++references; }
void Sound::drop() {
  if (--references == 0) delete this;
}

SoundEngine::SoundEngine(bool) : mixer(new Mixer) {}
SoundEngine::~SoundEngine() = default;
SoundEngine* SoundEngine::create() { return new SoundEngine(true); }
SoundEngine* SoundEngine::createSilent() { return new SoundEngine(false); }
Sound* SoundEngine::play2D(const std::string&, bool, bool, bool) { return nullptr; }
Sound* SoundEngine::play3D(const std::string&, const irr::core::vector3df&, bool, bool, bool) { return nullptr; }
bool SoundEngine::isCurrentlyPlaying(const std::string&) const { return false; }
void SoundEngine::stopAllSounds() {}
void SoundEngine::setListenerPosition(const irr::core::vector3df&, const irr::core::vector3df&,
                                      const irr::core::vector3df&, const irr::core::vector3df&) {}
void SoundEngine::setSoundVolume(float) {}
int SoundEngine::getSoundSourceCount() const { return 0; }
std::string SoundEngine::getSoundSourceName(int) const { return {}; }
bool SoundEngine::hasDevice() const { return false; }
void SoundEngine::drop() { delete this; }

}  // namespace sound

/*
 * Owns the audio device, the cache of loaded files and the list of playing voices, and runs a
 * background thread that updates each voice every 10 ms, or sooner when woken, and drops the
 * finished ones. Every public method that touches the cache or the voices, and the thread itself,
 * takes the same mutex, so only one thread uses them at a time. Calls that reach OpenAL also make
 * the device's context current for their scope. Without a device, play attaches no source, and its
 * voices still end by their clock. The destructor stops the thread before it detaches voices and
 * deletes buffers.
 */
#include "sound/mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "sound/voice.h"

namespace sound {
namespace {

// Streams hold a second of sound; this keeps them well fed and reclaims voices promptly.
constexpr auto kUpdatePeriod = std::chrono::milliseconds(10);

bool finite(const irr::core::vector3df& v) {
  return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z);
}

}  // namespace

// The device member is declared before the cache, so it is opened first and the cache learns
// whether to make buffers; with openDevice false the device is never opened.
Mixer::Mixer(bool openDevice) : cache(openDevice && device.open()) {
  if (device.isOpen()) {
    ContextScope scope(device.alContext());
    // Clamped inverse distance lets each voice's minimum and maximum distance bound its falloff.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  }
  // The thread starts last, once device and cache are ready, because run takes the lock and
  // updates voices at once.
  thread = std::thread([this] { run(); });
}

Mixer::~Mixer() {
  {
    std::lock_guard<std::mutex> lock(mutex);
    // Set under the lock that run holds while it checks the flag, so the notify below wakes a loop
    // that then sees it.
    quitting = true;
  }
  wake.notify_all();
  // Joined before voices and cache are torn down, because the thread's updates use both.
  thread.join();
  ContextScope scope(device.alContext());
  // Detaching marks each voice finished and frees its source, so Sound handles that outlive the
  // mixer report finished; sources must go before the cache deletes the buffers they use.
  for (auto& voice : voices) voice->detach();
  voices.clear();
  cache.clear();
}

void Mixer::run() {
  std::unique_lock<std::mutex> lock(mutex);
  while (!quitting) {
    updateVoicesLocked();
    // The wait releases the lock, which lets the main thread's calls in between two updates.
    wake.wait_for(lock, kUpdatePeriod);
  }
}

void Mixer::updateVoicesLocked() {
  for (auto& voice : voices) {
    // update returns true once a voice has finished; detach then frees its source even while a
    // Sound handle still holds the voice.
    if (voice->update()) voice->detach();
  }
  // isFinished takes each voice's own lock again; detached voices report finished, so all of them
  // are removed here.
  voices.erase(std::remove_if(voices.begin(), voices.end(),
                              [](const std::shared_ptr<Voice>& voice) { return voice->isFinished(); }),
               voices.end());
}

std::shared_ptr<Voice> Mixer::play(const std::string& file, bool positional,
                                   const irr::core::vector3df& position, bool looped, bool startPaused) {
  std::lock_guard<std::mutex> lock(mutex);
  ContextScope scope(device.alContext());
  // Loading may decode a whole file while the mixer lock is held, so the thread's updates wait for
  // it.
  const SoundFile* loaded = cache.load(file);
  if (!loaded) return nullptr;
  auto voice = std::make_shared<Voice>(*loaded, positional, looped);
  // Without a device no source is attached: the voice still joins the list and ends when its clock
  // passes the file's length.
  if (device.isOpen() && !voice->attach(device.alContext(), *loaded)) return nullptr;
  voice->begin(position, startPaused);
  voices.push_back(voice);
  return voice;
}

bool Mixer::isCurrentlyPlaying(const std::string& file) {
  std::lock_guard<std::mutex> lock(mutex);
  // Compares canonical paths, so a name spelt differently from the one a playing file was started
  // with still matches.
  const std::string path = cache.pathOf(file);
  if (path.empty()) return false;
  return std::any_of(voices.begin(), voices.end(), [&path](const std::shared_ptr<Voice>& voice) {
    // Finished voices can linger until the thread's next sweep, so each one is checked here.
    return voice->path() == path && !voice->isFinished();
  });
}

void Mixer::stopAll() {
  std::lock_guard<std::mutex> lock(mutex);
  for (auto& voice : voices) voice->detach();
  voices.clear();
}

void Mixer::setListener(const irr::core::vector3df& position, const irr::core::vector3df& lookDirection,
                        const irr::core::vector3df& velocity, const irr::core::vector3df& up) {
  // Checked before locking: without a device there is no listener to set.
  if (!device.isOpen()) return;
  std::lock_guard<std::mutex> lock(mutex);
  ContextScope scope(device.alContext());
  // Mirror z: Irrlicht is left-handed, OpenAL right-handed.
  if (finite(position)) alListener3f(AL_POSITION, position.X, position.Y, -position.Z);
  if (finite(velocity)) alListener3f(AL_VELOCITY, velocity.X, velocity.Y, -velocity.Z);
  // A look direction of zero length, or one along the up vector, has no orientation: keep the
  // last good one rather than hand OpenAL a degenerate frame.
  const irr::core::vector3df side = lookDirection.crossProduct(up);
  if (finite(lookDirection) && finite(up) && side.getLengthSQ() > 1e-12f) {
    const ALfloat orientation[6] = {lookDirection.X, lookDirection.Y, -lookDirection.Z, up.X, up.Y, -up.Z};
    alListenerfv(AL_ORIENTATION, orientation);
  }
}

void Mixer::setMasterVolume(float volume) {
  if (!device.isOpen()) return;
  std::lock_guard<std::mutex> lock(mutex);
  ContextScope scope(device.alContext());
  // NaN becomes silence and anything else is clamped, so 1.5 plays at full gain and -2 at zero.
  alListenerf(AL_GAIN, std::isnan(volume) ? 0.0f : std::min(1.0f, std::max(0.0f, volume)));
}

int Mixer::sourceCount() const {
  std::lock_guard<std::mutex> lock(mutex);
  return cache.count();
}

std::string Mixer::sourceName(int index) const {
  std::lock_guard<std::mutex> lock(mutex);
  return cache.nameAt(index);
}

}  // namespace sound

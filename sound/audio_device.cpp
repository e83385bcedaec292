#include "sound/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cstdlib>

#include "sound/quiet_stderr.h"

namespace sound {

AudioDevice::~AudioDevice() { close(); }

bool AudioDevice::open() {
  close();
  // OpenAL Soft reads its log level once, at its first call; the player never wants its chatter.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  {
    // ALSA reports every missing card on stderr.
    QuietStderr quiet;
    device = alcOpenDevice(nullptr);
  }
  if (!device) return false;
  context = alcCreateContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    device = nullptr;
    return false;
  }
  return true;
}

void AudioDevice::close() {
  if (context) {
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    context = nullptr;
  }
  if (device) {
    alcCloseDevice(device);
    device = nullptr;
  }
}

ContextScope::ContextScope(ALCcontext* context) {
  if (!context) return;
  previous = alcGetThreadContext();
  active = alcSetThreadContext(context) == ALC_TRUE;
}

ContextScope::~ContextScope() {
  if (active) alcSetThreadContext(previous);
}

}  // namespace sound

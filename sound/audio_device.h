#pragma once

#include <AL/al.h>
#include <AL/alc.h>

namespace sound {

/// The OpenAL output device and its context. OpenAL is thread-safe, but which context a call
/// goes to is per thread here (several engines may exist at once, e.g. in tests), so every
/// stretch of AL calls runs inside a `ContextScope`.
class AudioDevice {
 public:
  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  /// Opens the system's default output quietly; false when there is none.
  bool open();
  void close();
  bool isOpen() const { return context != nullptr; }
  ALCcontext* alContext() const { return context; }

 private:
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

/// Makes a context current for the calling thread while it lives. A null context does nothing.
class ContextScope {
 public:
  explicit ContextScope(ALCcontext* context);
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;
  ~ContextScope();

 private:
  ALCcontext* previous = nullptr;
  bool active = false;
};

}  // namespace sound

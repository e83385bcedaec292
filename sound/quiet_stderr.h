#pragma once

namespace sound {

/// Points stderr at /dev/null while it lives. The libraries under the sound layer report on
/// stderr (ALSA about every missing card, the MP3 decoder about every bad frame), and the game
/// prints nothing but its banner. stderr is one per process: only use it under the mixer's
/// lock, so two scopes never interleave.
class QuietStderr {
 public:
  QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
  ~QuietStderr();

 private:
  int saved = -1;
};

}  // namespace sound

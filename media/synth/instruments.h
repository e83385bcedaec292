#pragma once

#include <cstdint>

#include "media/synth/audio_buffer.h"

/// The band: every sound a track can play, each synthesised from scratch.
enum class Voice {
  Kick,
  Snare,
  ClosedHat,
  OpenHat,
  Crash,
  Ride,
  Tom,
  Timpani,
  Bass,
  Guitar,       // overdriven power chord on the note as root
  MutedGuitar,  // the same chord palm-muted: short and dark
  Lead,
  Brass,
  Strings,
  Bell,
};

/// One note to synthesise: `midi` pitch (ignored by cymbals and snare), held for `seconds`, at
/// `velocity` 0…1; `seed` varies the noise so repeated hits are not identical.
struct NoteSpec {
  Voice voice;
  double midi;
  double seconds;
  double velocity;
  uint64_t seed;
};

/// Renders a note into a new mono buffer, long enough for its release to ring out.
AudioBuffer renderNote(const NoteSpec& note);

#pragma once

#include <string>
#include <vector>

#include "media/common/seeded_random.h"
#include "media/synth/song_plan.h"

/// A melody note in beats from the start of its phrase.
struct MelodyNote {
  double beat;
  double beats;
  double midi;
};

/// Reads written melodies: "A4:0.75 D5:0.25 r:1 F#5:2" (note name with optional # or b and octave,
/// or r for a rest, then the length in beats). Unreadable tokens are skipped.
std::vector<MelodyNote> parseMelody(const std::string& text);

/// Composes a melody over a section's chords: a one-bar motif, repeated and bent to each chord,
/// with an answering bar and a long closing note every four bars. `solo` makes faster runs.
std::vector<MelodyNote> composeMelody(const SongPlan& plan, const Section& section, SeededRandom& rng,
                                      bool solo);

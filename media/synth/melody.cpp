/*
 * Turns melody text into notes on a running beat clock, and composes melodies over a section's
 * chords from a plan's scale. composeMelody draws a motif cell, an answer cell and a step contour
 * once per section, then for each bar snaps to the chord tone nearest the previous note and walks
 * scale degrees from there, mapping them to pitches through degreeToMidi. Every choice comes from
 * the generator passed in, so the same generator state and inputs give the same notes, and any
 * change in the order of its calls changes every later note.
 */
#include "media/synth/melody.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

int pitchOf(const std::string& name, bool& ok) {
  static const int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  ok = false;
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
  int semitone = kLetters[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#')
    semitone += 1, ++at;
  else if (name[at] == 'b')
    semitone -= 1, ++at;
  if (at >= name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return 0;
  ok = true;
  // Octave 4 starts at MIDI 60: "A4" gives 12 × 5 + 9 = 69 and "Bb3" gives 48 + 10 = 58; a name
  // such as "r" fails and yields no note.
  return 12 * (std::atoi(name.c_str() + at) + 1) + semitone;
}

// Scale degree index (may be negative or past one octave) to a MIDI note.
double degreeToMidi(const SongPlan& plan, int base, int degree) {
  const int size = static_cast<int>(plan.scale.size());
  // Floor division keeps negative degrees in lower octaves: with a seven-note scale, degree -1 is
  // octave -1, step 6, and degree 9 is octave 1, step 2.
  const int octave = static_cast<int>(std::floor(static_cast<double>(degree) / size));
  const int step = degree - octave * size;
  return base + 12 * octave + plan.scale[step];
}

// The scale degree closest to `target` that lies in the chord (root or fifth, or its third).
int nearestChordDegree(const SongPlan& plan, int base, const Chord& chord, double target) {
  int best = 0;
  double bestDistance = 1e9;
  for (int degree = -7; degree < 22; ++degree) {
    const int pc = ((static_cast<int>(degreeToMidi(plan, base, degree)) - base) % 12 + 12) % 12;
    // rel is the pitch class above the chord root, so 0 is the root and 7 the fifth; a third of 0
    // marks a power chord with no third to match.
    const int rel = ((pc - chord.root) % 12 + 12) % 12;
    const bool inChord = rel == 0 || rel == 7 || (chord.third != 0 && rel == chord.third);
    const double distance = std::fabs(degreeToMidi(plan, base, degree) - target);
    // The strict comparison keeps the lower degree on a tie; if no degree from -7 to 21 fits the
    // chord, degree 0 is returned.
    if (inChord && distance < bestDistance) best = degree, bestDistance = distance;
  }
  return best;
}

const Chord& chordAt(const Section& section, double beat) {
  // Example: beatsPerChord 2 with three chords puts beat 8 on chord 4 % 3 = 1.
  const int index = static_cast<int>(beat / section.beatsPerChord) % static_cast<int>(section.chords.size());
  return section.chords[index];
}

}  // namespace

std::vector<MelodyNote> parseMelody(const std::string& text) {
  std::vector<MelodyNote> notes;
  std::istringstream in(text);
  std::string token;
  double beat = 0.0;
  while (in >> token) {
    const size_t colon = token.find(':');
    if (colon == std::string::npos) continue;
    const double beats = std::atof(token.c_str() + colon + 1);
    if (beats <= 0.0) continue;
    const std::string name = token.substr(0, colon);
    bool ok = false;
    const int midi = pitchOf(name, ok);
    if (ok) notes.push_back({beat, beats, static_cast<double>(midi)});
    // A rest or unreadable name still moves the clock by its length, so later notes keep their
    // place; tokens without a colon or without a positive length do not.
    beat += beats;
  }
  return notes;
}

std::vector<MelodyNote> composeMelody(const SongPlan& plan, const Section& section, SeededRandom& rng,
                                      bool solo) {
  // One-bar rhythm cells in beats; solos use the busier ones.
  static const std::vector<std::vector<double>> kCells = {{1, 0.5, 0.5, 1, 1},        {0.5, 0.5, 0.5, 0.5, 2},
                                                          {1.5, 0.5, 1, 1},           {0.75, 0.75, 0.5, 1, 1},
                                                          {0.5, 1, 0.5, 2},           {2, 1, 1},
                                                          {0.5, 0.5, 1, 0.5, 0.5, 1}, {1, 1, 1.5, 0.5}};
  static const std::vector<std::vector<double>> kSoloCells = {
      {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1},
      {0.25, 0.25, 0.5, 0.5, 0.5, 1, 1},
      {0.5, 0.25, 0.25, 0.5, 0.5, 2},
      {0.25, 0.25, 0.25, 0.25, 0.5, 0.5, 0.5, 0.5, 1}};
  // With key 40 the theme's base is 64 and a solo's is 76.
  const int base = plan.key + (solo ? 36 : 24);  // the lead sings two octaves above the guitars
  const auto& cells = solo ? kSoloCells : kCells;
  // Every cell fills exactly four beats, one bar.
  const std::vector<double> motif = cells[rng.below(static_cast<int>(cells.size()))];
  const std::vector<double> answer = cells[rng.below(static_cast<int>(cells.size()))];
  std::vector<int> contour;
  for (size_t k = 0; k < motif.size(); ++k) contour.push_back(rng.below(5) - 2);

  std::vector<MelodyNote> notes;
  double previous = base + 7;
  for (int bar = 0; bar < section.bars; ++bar) {
    const double barBeat = bar * 4.0;
    const Chord& chord = chordAt(section, barBeat);
    const int phraseBar = bar % 4;
    // Bars run in four-bar phrases: bars 0 and 1 repeat the motif with its contour, bar 2 plays
    // the answer aimed 3 semitones higher with random steps, and bar 3 closes; solos play their
    // motif there instead.
    if (phraseBar == 3 && !solo) {
      // Close the phrase: a short pick-up and a long chord tone.
      const int degree = nearestChordDegree(plan, base, chord, previous);
      notes.push_back({barBeat, 1.0, degreeToMidi(plan, base, degree + 1)});
      // The pick-up and the 2.5-beat note leave half a beat free before the next phrase.
      notes.push_back({barBeat + 1.0, 2.5, degreeToMidi(plan, base, degree)});
      previous = degreeToMidi(plan, base, degree);
      continue;
    }
    const std::vector<double>& rhythm = phraseBar == 2 ? answer : motif;
    int degree = nearestChordDegree(plan, base, chord, previous + (phraseBar == 2 ? 3 : 0));
    double beat = barBeat;
    for (size_t k = 0; k < rhythm.size(); ++k) {
      const bool rest =
          solo ? rng.chance(0.08) : (k == rhythm.size() - 1 && rhythm[k] <= 1.0 && rng.chance(0.35));
      const double midi = degreeToMidi(plan, base, degree);
      // Notes are shortened to 95% of their slot (90% in solos), leaving a gap before the next
      // one.
      if (!rest) notes.push_back({beat, rhythm[k] * (solo ? 0.9 : 0.95), midi});
      // A rested note still becomes previous and advances the beat, so the line moves on through
      // the rest.
      previous = midi;
      beat += rhythm[k];
      const int step = phraseBar == 2 || solo ? rng.below(5) - 2 : contour[k % contour.size()];
      degree += step;
      // Keep the line within a singable range around the base.
      if (degreeToMidi(plan, base, degree) > base + 19) degree -= 3;
      if (degreeToMidi(plan, base, degree) < base - 3) degree += 3;
    }
  }
  return notes;
}

/*
 * Turns a song plan into a flat list of score events. arrange walks the sections in order,
 * starting each at the running total of four beats per bar. Band plays each section in a fixed
 * order: drums bar by bar, then the opening crash, then guitars, bass and strings for each chord
 * span, then the lead. Unless the plan loops, a held tonic ending follows. Band's generator is
 * seeded from plan.seed and drawn in event order, so the same plan gives the same events, but
 * adding or reordering draws changes every later jitter. Events are appended in the order they are
 * generated, not sorted by beat.
 */
#include "media/synth/arranger.h"

#include <algorithm>
#include <cmath>

#include "media/common/seeded_random.h"
#include "media/synth/melody.h"

namespace {

// Collects the events of one song while walking through its sections.
class Band {
 public:
  // Keeps the plan by reference, so the plan must outlive the Band. arrange satisfies this because
  // its Band is a local.
  explicit Band(const SongPlan& plan) : plan(plan), rng(plan.seed) {}

  void playSection(const Section& s, double start);
  void playEnding(double start);
  std::vector<ScoreEvent> events;

 private:
  // Every event passes through here, and its velocity is clamped to 0.05–1. For example, a raw
  // velocity of 1.2 is stored as 1.0.
  void note(double beat, double beats, Voice voice, double midi, double velocity, double pan, double send) {
    events.push_back({beat, beats, voice, midi, std::clamp(velocity, 0.05, 1.0), pan, send});
  }
  void drumsBar(const Section& s, double bar, int barIndex);
  void fillBar(const Section& s, double bar);
  void guitarChord(const Section& s, double beat, double beats, const Chord& chord);
  void bassChord(const Section& s, double beat, double beats, const Chord& chord);
  void stringChord(double beat, double beats, const Chord& chord, double velocity);
  void lead(const Section& s, double start);

  // Only lowers the root, one octave at a time, until it is at most key+7. With key 40 and
  // chord.root 9, the sum 49 is above 47, so the root becomes 37.
  int guitarRoot(const Chord& chord) const {
    int root = plan.key + chord.root;
    while (root > plan.key + 7) root -= 12;  // keep riffs low and heavy
    return root;
  }

  const SongPlan& plan;
  SeededRandom rng;
};

// 16th steps of the kick, snare and hats for each groove.
struct Pattern {
  std::vector<int> kick, snare, hat;
  Voice hatVoice;
};

// Steps count sixteenths from 0 to 15, and callers turn them into beats with step/4. Grooves
// without a pattern get empty lists, but drumsBar returns early for them.
Pattern patternOf(Groove groove) {
  switch (groove) {
    case Groove::Pulse:
      return {{0, 8}, {}, {0, 4, 8, 12}, Voice::ClosedHat};
    case Groove::HalfTime:
      return {{0, 3, 10}, {8}, {0, 2, 4, 6, 8, 10, 12, 14}, Voice::ClosedHat};
    case Groove::Rock:
      return {{0, 7, 8, 10}, {4, 12}, {0, 2, 4, 6, 8, 10, 12, 14}, Voice::ClosedHat};
    case Groove::Drive:
      return {{0, 6, 8, 11}, {4, 12}, {0, 2, 4, 6, 8, 10, 12, 14}, Voice::Ride};
    case Groove::Gallop:
      return {{0, 3, 4, 8, 11, 12}, {4, 12}, {0, 2, 4, 6, 8, 10, 12, 14}, Voice::ClosedHat};
    default:
      return {{}, {}, {}, Voice::ClosedHat};
  }
}

}  // namespace

void Band::drumsBar(const Section& s, double bar, int barIndex) {
  const double e = s.energy;
  const auto jitter = [&]() { return 0.9 + 0.1 * rng.uniform(); };
  switch (s.drums) {
    case Groove::None:
      return;
    case Groove::Timpani: {
      // This picks the chord sounding at the bar's downbeat, using integer division. With 8 beats
      // per chord, bar 3 gives 12/8 = 1, which selects chord 1.
      const Chord& chord = s.chords[(barIndex * 4 / s.beatsPerChord) % s.chords.size()];
      int root = plan.key + chord.root;
      while (root > 48) root -= 12;
      while (root < 36) root += 12;
      note(bar, 1.0, Voice::Timpani, root, 0.5 + 0.4 * e, 0.0, 0.4);
      // Odd bars add a softer pickup hit on beat 3's offbeat.
      if (barIndex % 2 == 1) note(bar + 2.5, 0.5, Voice::Timpani, root, 0.35 + 0.3 * e, 0.0, 0.4);
      return;
    }
    case Groove::Tribal: {
      const int steps[] = {0, 3, 6, 8, 11, 14};
      // Six tom hits fall on an uneven 3-3-2-3-3 grid. Hits 0 and 3 use the low tom and the rest
      // use the higher one, and the pan alternates from side to side.
      for (int k = 0; k < 6; ++k)
        note(bar + steps[k] / 4.0, 0.25, Voice::Tom, k % 3 == 0 ? 43 : 50, (0.5 + 0.4 * e) * jitter(),
             k % 2 ? 0.3 : -0.3, 0.3);
      note(bar, 0.25, Voice::Kick, 0, 0.8 * jitter(), 0.0, 0.05);
      note(bar + 2.0, 0.25, Voice::Kick, 0, 0.7 * jitter(), 0.0, 0.05);
      // The comma joins both hat notes into one statement, so both are played only when energy is
      // above 0.5.
      if (e > 0.5)
        note(bar + 1.0, 0.25, Voice::ClosedHat, 0, 0.3, 0.4, 0.1),
            note(bar + 3.0, 0.25, Voice::ClosedHat, 0, 0.3, 0.4, 0.1);
      return;
    }
    case Groove::Build: {
      // A snare roll that doubles its rate every bar of the section and swells.
      const int rate = std::min(4, 1 << std::min(2, barIndex * 3 / std::max(1, s.bars)));
      for (int k = 0; k < 4 * rate; ++k) {
        // Progress is the fraction of the section already played, so the velocity rises from 0.25
        // toward 0.25+0.7·energy.
        const double progress = (barIndex + k / (4.0 * rate)) / s.bars;
        note(bar + k / static_cast<double>(rate), 0.2, Voice::Snare, 0, 0.25 + 0.7 * progress * e, 0.05, 0.2);
      }
      note(bar, 0.25, Voice::Kick, 0, 0.8, 0.0, 0.05);
      return;
    }
    default:
      break;
  }
  const Pattern p = patternOf(s.drums);
  // Kicks on a beat (step%4==0) get 0.95 and kicks between beats get 0.75.
  for (int step : p.kick)
    note(bar + step / 4.0, 0.25, Voice::Kick, 0, (step % 4 ? 0.75 : 0.95) * jitter(), 0.0, 0.05);
  for (int step : p.snare)
    note(bar + step / 4.0, 0.25, Voice::Snare, 0, (0.75 + 0.25 * e) * jitter(), 0.05, 0.2);
  for (int step : p.hat) {
    // A hat opens only on the eighth between beats, in a closed-hat groove, above 0.75 energy.
    // Ride grooves never open.
    const bool open = p.hatVoice == Voice::ClosedHat && e > 0.75 && step % 4 == 2;
    const double velocity = (step % 4 == 0 ? 0.6 : 0.4) * (0.7 + 0.3 * e) * jitter();
    note(bar + step / 4.0, 0.25, open ? Voice::OpenHat : p.hatVoice, 0, velocity, 0.35, 0.1);
  }
}

// Above 0.6 energy the run is 8 sixteenths starting at beat 2, and the first two are snares.
// Otherwise it is 4 sixteenths from beat 3, taken from the last four toms (47, 47, 43, 43). The
// velocity rises by 0.05 per hit and the pan sweeps from left toward right.
void Band::fillBar(const Section& s, double bar) {
  // Keep the first half of the bar's groove, then run down the toms into the next section.
  const double e = s.energy;
  note(bar, 0.25, Voice::Kick, 0, 0.9, 0.0, 0.05);
  note(bar + 1.0, 0.25, Voice::Snare, 0, 0.8, 0.05, 0.2);
  const int toms[] = {52, 52, 50, 50, 47, 47, 43, 43};
  const int steps = e > 0.6 ? 8 : 4;
  for (int k = 0; k < steps; ++k) {
    const double at = bar + 4.0 - steps * 0.25 + k * 0.25;
    const bool snare = e > 0.6 && k < 2;
    note(at, 0.25, snare ? Voice::Snare : Voice::Tom, toms[8 - steps + k], 0.6 + 0.05 * k, -0.4 + 0.1 * k,
         0.25);
  }
}

// Both guitars play the same root. The right guitar starts 0.012 beats late, which keeps the two
// sides from summing into one.
void Band::guitarChord(const Section& s, double beat, double beats, const Chord& chord) {
  const int root = guitarRoot(chord);
  const double v = 0.7 + 0.3 * s.energy;
  // Two guitars, hard left and right, each played a little differently: the double-tracked wall.
  for (int side = 0; side < 2; ++side) {
    const double pan = side == 0 ? -0.75 : 0.75;
    const double lag = side * 0.012;
    switch (s.guitar) {
      case Riff::Ring:
        note(beat + lag, beats * 0.97, Voice::Guitar, root, v, pan, 0.25);
        break;
      case Riff::Stabs:
        for (double at : {0.0, 1.5, 3.0})
          if (at < beats) note(beat + at + lag, 0.9, Voice::Guitar, root, v, pan, 0.2);
        break;
      case Riff::Chug:
        for (double at = 0.0; at < beats; at += 0.5) {
          // The accent falls on each fourth beat from the chord start. Steps of 0.5 are exact in
          // binary, so the fmod test hits 0, 4, 8 and so on.
          const bool accent = std::fmod(at, 4.0) == 0.0;
          note(beat + at + lag, accent ? 0.5 : 0.4, accent ? Voice::Guitar : Voice::MutedGuitar, root, v, pan,
               0.1);
        }
        break;
      case Riff::Drive:
        for (double at = 0.0; at < beats; at += 0.5)
          note(beat + at + lag, 0.45, Voice::Guitar, root, v * (std::fmod(at, 1.0) == 0.0 ? 1.0 : 0.85), pan,
               0.15);
        break;
      case Riff::Gallop:
        // Each beat gets an eighth note plus two sixteenths (0, 0.5, 0.75). Only the first of the
        // three rings open.
        for (double at = 0.0; at < beats; at += 1.0)
          for (double sub : {0.0, 0.5, 0.75})
            note(beat + at + sub + lag, 0.22, sub == 0.0 ? Voice::Guitar : Voice::MutedGuitar, root, v, pan,
                 0.1);
        break;
      case Riff::None:
        break;
    }
  }
}

void Band::bassChord(const Section& s, double beat, double beats, const Chord& chord) {
  // The bass plays an octave below the guitar unless that would go below MIDI 28, in which case it
  // stays at the guitar's pitch. With key 40 the bass gets 28, but with key 36 it stays at 36.
  const int root = guitarRoot(chord) - 12 < 28 ? guitarRoot(chord) : guitarRoot(chord) - 12;
  const double v = 0.75 + 0.25 * s.energy;
  switch (s.bass) {
    case BassLine::Drone:
      note(beat, beats * 0.98, Voice::Bass, root, v * 0.9, 0.0, 0.05);
      break;
    case BassLine::Quarters: {
      const int steps[] = {0, 0, 7, 12};
      // The beat count is truncated. The root, root, fifth, octave figure restarts with each
      // chord.
      for (int k = 0; k < static_cast<int>(beats); ++k)
        note(beat + k, 0.9, Voice::Bass, root + steps[k % 4], v, 0.0, 0.05);
      break;
    }
    case BassLine::Eighths:
      for (double at = 0.0; at < beats; at += 0.5) note(beat + at, 0.45, Voice::Bass, root, v, 0.0, 0.05);
      break;
    case BassLine::Gallop:
      for (double at = 0.0; at < beats; at += 1.0)
        for (double sub : {0.0, 0.5, 0.75}) note(beat + at + sub, 0.23, Voice::Bass, root, v, 0.0, 0.05);
      break;
    case BassLine::None:
      break;
  }
}

// The root is placed in the octave above the key, at most key+19.
void Band::stringChord(double beat, double beats, const Chord& chord, double velocity) {
  int root = plan.key + 12 + chord.root;
  while (root > plan.key + 19) root -= 12;
  // A third of 0 gives root, octave, fifth, octave+fifth (0, 12, 7, 19). A third of 4 gives 0, 4,
  // 7, 16. The four voices spread from pan -0.5 to 0.5.
  const int tones[] = {0, chord.third ? chord.third : 12, 7, 12 + (chord.third ? chord.third : 7)};
  for (int k = 0; k < 4; ++k)
    note(beat, beats, Voice::Strings, root + tones[k], velocity, -0.5 + k / 3.0, 0.6);
}

void Band::lead(const Section& s, double start) {
  std::vector<MelodyNote> line;
  // The written theme is used only when the melody index is in range and its text is non-empty.
  // Otherwise a melody is composed.
  if (s.lead == LeadLine::Theme && s.melody >= 0 && s.melody < static_cast<int>(plan.melodies.size()) &&
      !plan.melodies[s.melody].empty()) {
    line = parseMelody(plan.melodies[s.melody]);
  } else {
    // The same melody number always gives the same tune, so a chorus is recognised when it returns.
    SeededRandom melodyRng(plan.seed * 31 +
                           (s.lead == LeadLine::Solo ? 1000 + static_cast<uint64_t>(start) : s.melody));
    line = composeMelody(plan, s, melodyRng, s.lead == LeadLine::Solo);
  }
  double length = 0.0;
  for (const MelodyNote& n : line) length = std::max(length, n.beat + n.beats);
  if (length <= 0.0) return;
  const double sectionBeats = s.bars * 4.0;
  // The line repeats to fill the section. A 12-beat line in a 32-beat section gives ceil(2.67) = 3
  // rounds, and the third round is cut at beat 32, with the notes that cross that point shortened.
  const int rounds = static_cast<int>(std::ceil(sectionBeats / length));
  for (int round = 0; round < rounds; ++round)
    for (const MelodyNote& n : line) {
      const double at = round * length + n.beat;
      if (at >= sectionBeats) break;
      const double v = 0.75 + 0.2 * s.energy;
      note(start + at, std::min(n.beats, sectionBeats - at), plan.leadVoice, n.midi, v, 0.1, 0.35);
      // The octave-down double plays only on themes, above 0.5 energy, when the double voice
      // differs from the lead. It is at 70% velocity.
      if (s.lead == LeadLine::Theme && plan.themeDouble != plan.leadVoice && s.energy > 0.5)
        note(start + at, std::min(n.beats, sectionBeats - at), plan.themeDouble, n.midi - 12, v * 0.7, -0.15,
             0.4);
    }
}

void Band::playSection(const Section& s, double start) {
  for (int bar = 0; bar < s.bars; ++bar) {
    const double at = start + bar * 4.0;
    // Build grooves keep their roll in the last bar instead of a fill. Drumless sections get no
    // fill at all.
    if (s.fill && bar == s.bars - 1 && s.drums != Groove::None && s.drums != Groove::Build)
      fillBar(s, at);
    else
      drumsBar(s, at, bar);
  }
  // The crash lands only on the section's first beat.
  if (s.drums != Groove::None && s.energy >= 0.5)
    note(start, 2.0, Voice::Crash, 0, 0.5 + 0.4 * s.energy, -0.4, 0.3);
  const double beats = s.bars * 4.0;
  // Chords cycle through the list, and the last span is shortened to fit. In 12 beats with 8 beats
  // per chord, the spans are 0–8 and 8–12.
  for (double beat = 0.0; beat < beats; beat += s.beatsPerChord) {
    const Chord& chord = s.chords[static_cast<int>(beat / s.beatsPerChord) % s.chords.size()];
    const double length = std::min<double>(s.beatsPerChord, beats - beat);
    guitarChord(s, start + beat, length, chord);
    bassChord(s, start + beat, length, chord);
    if (s.strings) stringChord(start + beat, length, chord, 0.45 + 0.35 * s.energy);
  }
  if (s.lead != LeadLine::None) lead(s, start);
}

void Band::playEnding(double start) {
  // One last hit on the tonic, left to ring.
  const Chord tonic{0, 0};
  const double hold = plan.endHoldBeats;
  note(start, 0.25, Voice::Kick, 0, 1.0, 0.0, 0.05);
  note(start, hold, Voice::Crash, 0, 0.9, -0.4, 0.3);
  note(start, hold, Voice::Crash, 0, 0.7, 0.4, 0.3);
  for (int side = 0; side < 2; ++side)
    note(start + side * 0.012, hold, Voice::Guitar, guitarRoot(tonic), 0.9, side ? 0.75 : -0.75, 0.3);
  // Unlike bassChord, the ending bass has no MIDI-28 floor.
  note(start, hold, Voice::Bass, guitarRoot(tonic) - 12, 0.9, 0.0, 0.05);
  stringChord(start, hold, tonic, 0.6);
}

std::vector<ScoreEvent> arrange(const SongPlan& plan) {
  Band band(plan);
  double beat = 0.0;
  for (const Section& s : plan.sections) {
    band.playSection(s, beat);
    beat += s.bars * 4.0;
  }
  // A looping plan, or a plan without a hold, ends on its last section.
  if (!plan.loop && plan.endHoldBeats > 0.0) band.playEnding(beat);
  return band.events;
}

// This uses the same sum as arrange and leaves out the ending hold.
double songBeats(const SongPlan& plan) {
  double beats = 0.0;
  for (const Section& s : plan.sections) beats += s.bars * 4.0;
  return beats;
}

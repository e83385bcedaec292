// Short interface and game-state cues: beeps, clicks and fanfares.
#include <algorithm>
#include <vector>

#include "media/synth/dsp.h"
#include "media/synth/effect_recipes.h"
#include "media/synth/instruments.h"
#include "media/synth/reverb.h"

namespace {

// Adds a little room to a dry stereo cue so it does not sound pasted on.
void addRoom(AudioBuffer& buffer, double size, double wet) {
  Reverb room(size, 0.5);
  for (size_t i = 0; i < buffer.frames(); ++i) {
    double l, r;
    room.process(buffer.at(i, 0), buffer.at(i, 1), l, r);
    buffer.at(i, 0) += static_cast<float>(l * wet);
    buffer.at(i, 1) += static_cast<float>(r * wet);
  }
}

struct CueNote {
  Voice voice;
  double start, midi, seconds, velocity, pan;
};

AudioBuffer playCue(const std::vector<CueNote>& notes, double length, double room) {
  AudioBuffer out(2, framesOf(length));
  uint64_t seed = 1;
  for (const CueNote& n : notes)
    out.mix(renderNote({n.voice, n.midi, n.seconds, n.velocity, seed++}), framesOf(n.start), 1.0, n.pan);
  addRoom(out, room, 1.0);
  return out;
}

}  // namespace

AudioBuffer makeMineBeeps() {
  // The arming warning a player learns to dread: a dry tick, then two rising chirps a fourth
  // apart, each a sine with a touch of its octave and a quick vibrato, so it cuts through
  // engine noise without sounding like a menu.
  AudioBuffer out(1, framesOf(0.42));
  Oscillator tone, octave, wobble;
  Noise noise(1201);
  Biquad tickTone;
  tickTone.bandpass(4200.0, 2.0);
  const struct {
    double start, fromHz, toHz, length;
  } chirps[] = {{0.03, 1320.0, 1760.0, 0.13}, {0.2, 1760.0, 2350.0, 0.17}};
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    double v = 0.9 * tickTone.process(noise.white()) * decay(t, 0.004);
    for (const auto& c : chirps) {
      const double local = t - c.start;
      if (local < 0.0 || local > c.length) continue;
      const double x = local / c.length;
      const double hz = (c.fromHz + (c.toHz - c.fromHz) * std::sqrt(x)) * (1.0 + 0.012 * wobble.sine(28.0));
      const double gate = std::min({1.0, local / 0.004, (c.length - local) / 0.02});
      v += gate * (0.7 * tone.sine(hz) + 0.25 * octave.sine(2.0 * hz));
    }
    out.at(i, 0) = static_cast<float>(v);
  }
  return out;
}

AudioBuffer makeMenuClick() {
  // A detent: two quick ticks of a small metal latch against a plastic body, the second softer.
  const std::vector<Mode> latch = {{2350, 1.0, 0.008}, {3710, 0.6, 0.006}, {5400, 0.3, 0.004}};
  const std::vector<Mode> body = {{880, 1.3, 0.022}, {1460, 0.8, 0.016}};
  AudioBuffer out(1, framesOf(0.1));
  Noise noise(1301);
  Biquad tick;
  tick.highpass(400.0, 0.7);
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    double v = 0.0;
    for (const double start : {0.0, 0.03}) {
      const double local = t - start;
      if (local < 0.0) continue;
      const double strength = start == 0.0 ? 1.0 : 0.75;
      v += strength *
           (modalSum(latch, local) + modalSum(body, local) + 0.8 * noise.white() * decay(local, 0.001));
    }
    out.at(i, 0) = static_cast<float>(tick.process(v));
  }
  return out;
}

AudioBuffer makeMenuConfirm() {
  return playCue({{Voice::Bell, 0.0, 81, 0.08, 0.9, -0.2},
                  {Voice::Bell, 0.07, 88, 0.3, 1.0, 0.2},
                  {Voice::Lead, 0.07, 76, 0.12, 0.5, 0.0}},
                 0.75, 0.3);
}

AudioBuffer makeWinnerCue() {
  // All enemies down: a quick rising major arpeggio that lands on a held, bright octave.
  std::vector<CueNote> notes;
  const double steps[] = {72, 76, 79, 84};
  for (int k = 0; k < 4; ++k) {
    const double held = k == 3 ? 0.7 : 0.1;
    notes.push_back({Voice::Lead, 0.09 * k, steps[k], held, 0.8, -0.3 + 0.2 * k});
    notes.push_back({Voice::Bell, 0.09 * k, steps[k] + 12, held, 0.35, 0.3 - 0.2 * k});
  }
  notes.push_back({Voice::Brass, 0.27, 67, 0.7, 0.6, 0.0});
  return playCue(notes, 1.7, 0.5);
}

AudioBuffer makeVictoryFanfare() {
  // Triplet pick-up, a bold answer, and a held C major chord over a timpani roll and a cymbal.
  std::vector<CueNote> notes;
  const double t = 0.13;  // one triplet step
  const struct {
    double start, midi, length;
  } melody[] = {{0, 67, t * 0.8},      {t, 67, t * 0.8},     {2 * t, 67, t * 0.8}, {3 * t, 72, 2.5 * t},
                {6 * t, 67, t * 0.9},  {7 * t, 72, t * 0.9}, {8 * t, 76, 3.0 * t}, {11 * t, 74, t * 0.9},
                {12 * t, 76, t * 0.9}, {13 * t, 79, 2.6}};
  for (const auto& m : melody) {
    notes.push_back({Voice::Brass, m.start, m.midi, m.length, 0.9, -0.15});
    notes.push_back({Voice::Brass, m.start, m.midi - 12, m.length, 0.6, 0.15});
  }
  const double chordStart = 13 * t;
  for (const double midi : {48.0, 55.0, 60.0, 64.0, 67.0})
    notes.push_back({Voice::Strings, chordStart, midi, 2.4, 0.7, (midi - 58.0) / 20.0});
  for (const double midi : {60.0, 64.0})
    notes.push_back({Voice::Brass, chordStart, midi, 2.5, 0.55, (midi - 62.0) / 6.0});
  for (int k = 0; k < 3; ++k) notes.push_back({Voice::Snare, k * t, 0, 0.1, 0.5, 0.1});
  notes.push_back({Voice::Timpani, 3 * t, 43, 0.3, 0.8, 0.0});
  for (int k = 0; k < 12; ++k)
    notes.push_back({Voice::Timpani, chordStart - 0.6 + k * 0.05, 36, 0.2, 0.15 + 0.03 * k, 0.0});
  notes.push_back({Voice::Timpani, chordStart, 36, 2.0, 0.9, 0.0});
  notes.push_back({Voice::Crash, chordStart, 0, 2.0, 0.5, 0.3});
  return playCue(notes, 5.0, 0.7);
}

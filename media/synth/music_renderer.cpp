/*
 * Renders a SongPlan into a stereo track: arranged events are placed at slightly randomised times,
 * drums come from a cache of pre-rendered hits, and every other note is synthesised at its own
 * length. Each event goes to a dry bus and a reverb send bus, and the reverb's output joins the
 * dry bus. A loop is then folded to the song length (a one-shot is trimmed and faded) before
 * brightening and normalisation, both of which are told whether the track loops.
 */
#include "media/synth/music_renderer.h"

#include <map>
#include <tuple>

#include "media/synth/arranger.h"
#include "media/synth/dsp.h"
#include "media/synth/instruments.h"
#include "media/synth/mastering.h"
#include "media/synth/reverb.h"

namespace {

bool isDrum(Voice voice) {
  return voice == Voice::Kick || voice == Voice::Snare || voice == Voice::ClosedHat ||
         voice == Voice::OpenHat || voice == Voice::Crash || voice == Voice::Ride || voice == Voice::Tom;
}

// Drum hits sound the same at any length, so a few takes of each are rendered once and reused;
// the take is picked at random so repeats are not identical.
class DrumTakes {
 public:
  const AudioBuffer& take(Voice voice, double midi, int index) {
    const auto key = std::make_tuple(static_cast<int>(voice), static_cast<int>(midi), index);
    auto found = takes.find(key);
    if (found == takes.end()) {
      const uint64_t seed =
          7000 + static_cast<uint64_t>(voice) * 100 + static_cast<uint64_t>(midi) * 4 + index;
      // Each take is rendered once at velocity 1 for 0.25 s, and the caller applies velocity as
      // mix gain; std::map keeps the returned reference valid as more takes are added.
      found = takes.emplace(key, renderNote({voice, midi, 0.25, 1.0, seed})).first;
    }
    return found->second;
  }

 private:
  std::map<std::tuple<int, int, int>, AudioBuffer> takes;
};

}  // namespace

AudioBuffer renderSong(const SongPlan& plan) {
  const double secondsPerBeat = 60.0 / plan.bpm;
  const double beats = songBeats(plan) + (plan.loop ? 0.0 : plan.endHoldBeats);
  const size_t songFrames = framesOf(beats * secondsPerBeat);
  // Room past the last beat for releases and reverb to ring out; a loop keeps more because
  // foldTail lays it back over the start.
  const size_t tailFrames = framesOf(plan.loop ? 6.0 : 3.0);
  AudioBuffer dry(2, songFrames + tailFrames), send(2, songFrames + tailFrames);

  SeededRandom human(plan.seed ^ 0xA5A5A5A5ull);
  DrumTakes drums;
  for (const ScoreEvent& e : arrange(plan)) {
    // A few milliseconds of timing drift and a little velocity spread: a band, not a grid.
    const double drift = isDrum(e.voice) ? human.uniform(-0.003, 0.003) : human.uniform(-0.006, 0.008);
    // Clamped so that an early drift on beat 0 does not land before the buffer.
    const double seconds = std::max(0.0, e.beat * secondsPerBeat + drift);
    const size_t at = framesOf(seconds);
    const double velocity = e.velocity * human.uniform(0.92, 1.0);
    if (isDrum(e.voice)) {
      const AudioBuffer& hit = drums.take(e.voice, e.midi, human.below(4));
      // The dry gain falls as the send rises: a send of 0.4 gives 0.8 dry and 0.4 into the room.
      // Non-drum notes carry velocity inside renderNote instead.
      dry.mix(hit, at, velocity * (1.0 - e.send * 0.5), e.pan);
      send.mix(hit, at, velocity * e.send, e.pan);
    } else {
      const AudioBuffer tone =
          renderNote({e.voice, e.midi, e.beats * secondsPerBeat, velocity, human.next()});
      dry.mix(tone, at, 1.0 - e.send * 0.5, e.pan);
      send.mix(tone, at, e.send, e.pan);
    }
  }

  Reverb hall(0.75, 0.45);
  for (size_t i = 0; i < dry.frames(); ++i) {
    double l, r;
    hall.process(send.at(i, 0), send.at(i, 1), l, r);
    dry.at(i, 0) += static_cast<float>(l * 0.8);
    dry.at(i, 1) += static_cast<float>(r * 0.8);
  }
  if (plan.loop) {
    mastering::foldTail(dry, songFrames);
  } else {
    mastering::trimTail(dry, -70.0, 0.2);
    mastering::fadeEnds(dry, 0.0, 0.2);
  }
  mastering::brighten(dry, plan.loop);
  mastering::normalise(dry, kMusicLoudnessDb, kMusicCeiling, plan.loop);
  return dry;
}

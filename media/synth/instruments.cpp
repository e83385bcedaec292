/*
 * Renders one note into a mono buffer: renderNote sends the drum voices to drum, Timpani to a
 * modal drum head and every other voice to tonal, which shapes oscillators through an envelope
 * from envelopeOf. Each renderer seeds its own Noise from the note's seed, so the seed decides the
 * noise heard in that note. Buffer length depends on the voice: a fixed length per drum, at least
 * 1.8 s for timpani, and note length plus release for tonal voices, with 1.2 s more for the bell.
 */
#include "media/synth/instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "media/synth/dsp.h"

namespace {

// Six square waves at unrelated pitches: the classic metallic source for hats and cymbals.
double metallic(Oscillator* squares) {
  // Each of these is multiplied by 1.7 before use, and the six squares are averaged so the sum
  // keeps the level of a single square.
  static constexpr double kHz[] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
  double sum = 0.0;
  for (int k = 0; k < 6; ++k) sum += squares[k].square(kHz[k] * 1.7);
  return sum / 6.0;
}

AudioBuffer drum(const NoteSpec& n) {
  // Kick, snare, closed hat and tom all fall through to 0.5 s.
  const double length = n.voice == Voice::Crash     ? 2.6
                        : n.voice == Voice::Ride    ? 1.4
                        : n.voice == Voice::OpenHat ? 0.6
                                                    : 0.5;
  AudioBuffer out(1, framesOf(length));
  Noise noise(n.seed);
  Oscillator body, body2, squares[6];
  Biquad high, band;
  StateVariableFilter tone;
  // Filters are configured once per note; kick and tom use none of these, and Crash and Tom set
  // the state variable filter inside the loop instead.
  switch (n.voice) {
    case Voice::Snare:
      high.highpass(1400.0, 0.7);
      band.lowpass(9000.0, 0.7);
      break;
    case Voice::ClosedHat:
    case Voice::OpenHat:
      high.highpass(7000.0, 0.7);
      band.highpass(5000.0, 0.7);
      break;
    case Voice::Crash:
    case Voice::Ride:
      high.highpass(3500.0, 0.7);
      band.bandpass(6000.0, 0.8);
      break;
    default:
      break;
  }
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    double v = 0.0;
    switch (n.voice) {
      case Voice::Kick:
        // The pitch drops from 166 Hz toward 46 Hz with a 35 ms time constant, giving the thump;
        // the 1 ms ramp and 2 ms noise burst make the beater click.
        v = body.sine(46.0 + 120.0 * decay(t, 0.035)) * decay(t, 0.28) * std::min(1.0, t / 0.001) +
            0.5 * noise.white() * decay(t, 0.002);
        v = softClip(1.6 * v);
        break;
      case Voice::Snare:
        v = 0.55 * (body.sine(182.0) * decay(t, 0.06) + 0.5 * body2.sine(331.0) * decay(t, 0.04)) +
            0.9 * band.process(high.process(noise.white())) * decay(t, 0.13);
        break;
      case Voice::ClosedHat:
      case Voice::OpenHat: {
        // Closed and open hats share one sound and differ only in how long it rings.
        const double tau = n.voice == Voice::ClosedHat ? 0.035 : 0.25;
        v = high.process(0.6 * metallic(squares) + 0.5 * noise.white()) * decay(t, tau);
        break;
      }
      case Voice::Crash: {
        // A wash that darkens as it rings: the top fades faster than the body, over a stick hit,
        // instead of a flat block of noise.
        if (i % 32 == 0) tone.set(2500.0 + 9000.0 * decay(t, 0.35), 0.8);
        tone.process(0.8 * metallic(squares) + 0.7 * noise.white());
        // The body decays with 0.7 s and 1.6 s constants while the high part uses 0.3 s and 1.2 s,
        // so the top fades first and the wash darkens.
        const double body = band.process(tone.low) * (0.6 * decay(t, 0.7) + 0.4 * decay(t, 1.6));
        v = (high.process(tone.low) * (0.6 * decay(t, 0.3) + 0.4 * decay(t, 1.2)) + 0.8 * body) *
                std::min(1.0, t / 0.002) +
            0.6 * noise.white() * decay(t, 0.004);
        break;
      }
      case Voice::Ride:
        v = 0.6 * band.process(metallic(squares) + 0.3 * noise.white()) * decay(t, 0.6) +
            0.15 * body.sine(3150.0) * decay(t, 0.3);
        break;
      case Voice::Tom: {
        // The tom starts 50% above its note and settles to it within roughly a tenth of a second.
        const double hz = noteHz(n.midi) * (1.0 + 0.5 * decay(t, 0.03));
        if (i % 32 == 0) tone.set(900.0, 0.7);
        tone.process(noise.white());
        v = body.sine(hz) * decay(t, 0.22) + 0.2 * tone.low * decay(t, 0.03);
        break;
      }
      default:
        break;
    }
    // Cymbals are cut at a fixed length: fade the last fifth so the cut is never heard.
    const double fade = std::min(1.0, (length - t) / (0.2 * length));
    // For a 0.5 s drum the fade starts at 0.4 s; at 0.45 s the factor is 0.05 / 0.1 = 0.5.
    out.at(i, 0) = static_cast<float>(v * n.velocity * fade);
  }
  return out;
}

AudioBuffer timpani(const NoteSpec& n) {
  const double hz = noteHz(n.midi);
  // The partials sit at fixed ratios above the note and the higher ones die faster, so the
  // fundamental is what remains.
  const std::vector<Mode> head = {{hz, 1.0, 0.9},
                                  {hz * 1.504, 0.5, 0.6},
                                  {hz * 1.742, 0.3, 0.5},
                                  {hz * 2.0, 0.25, 0.4},
                                  {hz * 2.245, 0.15, 0.3}};
  // At the 1.8 s minimum the 0.9 s fundamental has fallen to e^(−2) ≈ 0.135 of its start.
  AudioBuffer out(1, framesOf(std::max(1.8, n.seconds)));
  Noise noise(n.seed);
  StateVariableFilter mallet;
  mallet.set(600.0, 0.7);
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    mallet.process(noise.white());
    out.at(i, 0) =
        static_cast<float>(n.velocity * (0.7 * modalSum(head, t) + 0.6 * mallet.low * decay(t, 0.02)));
  }
  return out;
}

// Amplitude envelope and tail length of each sustained voice.
Adsr envelopeOf(Voice voice) {
  // Values are attack, decay, sustain and release, in that order.
  switch (voice) {
    case Voice::Bass:
      return {0.004, 0.2, 0.75, 0.06};
    case Voice::Guitar:
      return {0.003, 0.4, 0.7, 0.08};
    case Voice::MutedGuitar:
      return {0.002, 0.09, 0.25, 0.04};
    case Voice::Lead:
      return {0.012, 0.3, 0.8, 0.12};
    case Voice::Brass:
      return {0.03, 0.25, 0.8, 0.15};
    case Voice::Strings:
      return {0.35, 0.5, 0.85, 0.7};
    default:
      // Any voice that is not listed, the bell among them, gets this struck shape: a sustain of 0
      // means the level reaches zero during the decay even while the note is held.
      return {0.002, 1.5, 0.0, 0.6};  // bell: struck, decays while held
  }
}

AudioBuffer tonal(const NoteSpec& n) {
  const Adsr env = envelopeOf(n.voice);
  // The bell's own 0.9 s decay outlasts its release, so it needs the extra 1.2 s of buffer.
  const double length = n.seconds + env.release + (n.voice == Voice::Bell ? 1.2 : 0.0);
  AudioBuffer out(1, framesOf(length));
  Noise noise(n.seed);
  // A second stream, seeded differently from the noise, gives each of the six oscillators a random
  // start phase, so stacked saws do not start in step.
  SeededRandom detune(n.seed ^ 0x5bd1e995u);
  const double hz = noteHz(n.midi);
  Oscillator osc[6] = {Oscillator(detune.uniform()), Oscillator(detune.uniform()),
                       Oscillator(detune.uniform()), Oscillator(detune.uniform()),
                       Oscillator(detune.uniform()), Oscillator(detune.uniform())};
  Oscillator vibrato;
  StateVariableFilter filter;
  Biquad cabinetLow, cabinetHigh, cabinetMid;
  cabinetLow.highpass(90.0, 0.7);
  cabinetHigh.lowpass(n.voice == Voice::MutedGuitar ? 2600.0 : 4200.0, 0.8);
  cabinetMid.peak(1600.0, 0.9, 3.0);
  // Pick noise dies within 10 ms; kept as a running product instead of an exp per sample.
  double pick = 1.0;
  // Multiplying by e^(−1/441) each sample gives a pick level of 1/e after 441 samples, which is 10
  // ms.
  const double pickFade = std::exp(-1.0 / (0.01 * kRate));
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    const double level = env.at(t, n.seconds);
    pick *= pickFade;
    double v = 0.0;
    switch (n.voice) {
      case Voice::Bass: {
        // The bass filter opens by up to 1400 Hz scaled by velocity, then closes again with a 70
        // ms time constant.
        if (i % 16 == 0) filter.set(180.0 + 1400.0 * n.velocity * decay(t, 0.07), 1.2);
        filter.process(osc[0].saw(hz) + 0.6 * osc[1].square(hz * 0.5));
        v = softClip(1.8 * filter.low) * 0.8;
        break;
      }
      case Voice::Guitar:
      case Voice::MutedGuitar: {
        // Root, fifth and octave, each a pair of slightly detuned saws, driven hard into a small cabinet.
        const bool muted = n.voice == Voice::MutedGuitar;
        if (i % 16 == 0)
          filter.set(muted ? 500.0 + 1200.0 * decay(t, 0.03) : 2500.0 + 2000.0 * decay(t, 0.05), 0.8);
        const double chord = osc[0].saw(hz) + osc[1].saw(hz * 1.003) + 0.8 * osc[2].saw(hz * 1.4983) +
                             0.8 * osc[3].saw(hz * 1.5021) + 0.5 * osc[4].saw(hz * 2.0) +
                             0.4 * noise.white() * pick;
        filter.process(chord);
        const double driven = softClip(6.0 * filter.low * level) * 0.5;
        v = cabinetMid.process(cabinetHigh.process(cabinetLow.process(driven)));
        out.at(i, 0) = static_cast<float>(v * n.velocity);
        // The envelope was already applied before the drive, so this case writes its sample and
        // skips the shared multiply by level below.
        continue;
      }
      case Voice::Lead: {
        // The vibrato depth is zero for the first 0.18 s and reaches full at 0.43 s.
        const double wobble = 1.0 + 0.006 * std::min(1.0, std::max(0.0, t - 0.18) / 0.25) * vibrato.sine(5.5);
        if (i % 16 == 0) filter.set(1200.0 + 2800.0 * n.velocity * (0.5 + 0.5 * decay(t, 0.15)), 1.4);
        filter.process(osc[0].saw(hz * wobble) + 0.6 * osc[1].square(hz * wobble * 1.004, 0.3));
        v = softClip(2.2 * filter.low) * 0.6;
        break;
      }
      case Voice::Brass: {
        const double bloom = std::min(1.0, t / 0.08);
        if (i % 16 == 0) filter.set(350.0 + 2600.0 * n.velocity * bloom * (0.7 + 0.3 * decay(t, 0.4)), 0.9);
        const double wobble = 1.0 + 0.004 * vibrato.sine(5.0) * std::min(1.0, t / 0.5);
        filter.process(osc[0].saw(hz * wobble) + osc[1].saw(hz * wobble * 1.005) +
                       osc[2].saw(hz * wobble * 0.996));
        v = filter.low * 0.5;
        break;
      }
      case Voice::Strings: {
        if (i % 32 == 0) filter.set(1800.0 + 600.0 * n.velocity, 0.7);
        const double wobble = 1.0 + 0.003 * vibrato.sine(4.8);
        double sum = 0.0;
        for (int k = 0; k < 5; ++k) sum += osc[k].saw(hz * wobble * (1.0 + (k - 2) * 0.0035));
        filter.process(sum);
        v = filter.low * 0.3;
        break;
      }
      case Voice::Bell: {
        // The modulation index falls from 2.5 with a 0.4 s time constant, so the bell's clang
        // softens toward a purer tone.
        const double index = 2.5 * decay(t, 0.4);
        v = std::sin(kTwoPi * hz * t + index * osc[0].sine(hz * 3.5)) * decay(t, 0.9) +
            0.3 * osc[1].sine(hz * 2.0) * decay(t, 0.3);
        break;
      }
      default:
        break;
    }
    out.at(i, 0) = static_cast<float>(v * level * n.velocity);
  }
  return out;
}

}  // namespace

// Voices outside the drum list and Timpani all go to tonal, where unlisted ones take the bell
// envelope.
AudioBuffer renderNote(const NoteSpec& note) {
  switch (note.voice) {
    case Voice::Kick:
    case Voice::Snare:
    case Voice::ClosedHat:
    case Voice::OpenHat:
    case Voice::Crash:
    case Voice::Ride:
    case Voice::Tom:
      return drum(note);
    case Voice::Timpani:
      return timpani(note);
    default:
      return tonal(note);
  }
}

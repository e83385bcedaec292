// Explosions, shots and things that strike metal.
#include <vector>

#include "media/synth/dsp.h"
#include "media/synth/effect_recipes.h"

namespace {

// Sparse crackle of burning debris: random clicks whose rate falls off with time.
class Crackle {
 public:
  // The band pass centred on 2200 Hz with a low Q limits each click to a broad mid-high band
  // instead of full-range white noise.
  Crackle(uint64_t seed, double rate, double fade) : noise(seed), rate(rate), fade(fade) {
    tone.bandpass(2200, 1.2);
  }
  double next(double t) {
    // The per-sample chance is rate·e^(−t/fade)/kRate, so clicks arrive at about rate·e^(−t/fade)
    // per second; with the explosion's (60, 0.5) that is 60 per second at first and about 8 per
    // second at t = 1 s. Each click sets a fresh random level in place of the old one.
    if (noise.random().chance(rate * decay(t, fade) / kRate)) level = noise.random().uniform(0.3, 1.0);
    // A factor of 0.995 per sample is a time constant of 200 samples, about 4.5 ms, so each click
    // is a short burst that has faded long before the next one.
    level *= 0.995;
    return tone.process(noise.white() * level);
  }

 private:
  Noise noise;
  Biquad tone;
  double rate, fade, level = 0.0;
};

}  // namespace

AudioBuffer makeBigExplosion() {
  const double length = 4.2;
  AudioBuffer out(1, framesOf(length));
  Noise noise(101), rumbleNoise(102);
  StateVariableFilter body, rumble;
  Crackle crackle(103, 60.0, 0.5);
  Oscillator thump;
  double thumpHz = 75.0;
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    // Cutoffs are recomputed only every 32 samples (about 0.73 ms); between updates the filters
    // keep their previous coefficients.
    if (i % 32 == 0) {
      // The body cutoff slides from 3340 Hz at t = 0 toward 140 Hz; at t = 0.22 s it is 140 +
      // 3200·0.37 ≈ 1317 Hz, so the blast darkens as it dies.
      body.set(140.0 + 3200.0 * decay(t, 0.22), 0.8);
      rumble.set(90.0 + 60.0 * decay(t, 1.0), 0.7);
    }
    // A 4 ms ramp stops the first samples from jumping straight out of silence.
    const double attack = std::min(1.0, t / 0.004);
    const double crack = noise.white() * decay(t, 0.015) * 0.8;
    body.process(noise.white());
    const double bodyLevel = attack * (0.9 * decay(t, 0.28) + 0.45 * decay(t, 1.1));
    rumble.process(rumbleNoise.brown());
    // The last factor starts at 0.3 and reaches 1 at t = 0.056 s, so the rumble swells in just
    // after the crack.
    const double rumbleLevel = attack * (0.7 * decay(t, 1.4)) * std::min(1.0, t / 0.08 + 0.3);
    thumpHz = 28.0 + 55.0 * decay(t, 0.12);
    const double sub = thump.sine(thumpHz) * decay(t, 0.45) * 0.9;
    const double debris = crackle.next(t) * 0.35 * std::min(1.0, t / 0.15);
    const double mix = crack + body.low * bodyLevel * 1.6 + rumble.low * rumbleLevel * 2.2 + sub + debris;
    // The layers can sum past 1; softClip reaches ±1 at ±3, so the 1.4 gain pushes only the
    // loudest moments into saturation.
    out.at(i, 0) = static_cast<float>(softClip(1.4 * mix));
  }
  return out;
}

AudioBuffer makeSmallBurst() {
  const double length = 1.1;
  AudioBuffer out(1, framesOf(length));
  Noise noise(201);
  StateVariableFilter body;
  Crackle crackle(202, 90.0, 0.25);
  Oscillator thump;
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    // The same sweeping-body scheme as the big explosion, but starting at 4800 Hz and closing with
    // an 80 ms time constant, so the burst is brighter and far shorter.
    if (i % 32 == 0) body.set(300.0 + 4500.0 * decay(t, 0.08), 0.9);
    body.process(noise.white());
    const double level = std::min(1.0, t / 0.002) * (decay(t, 0.09) + 0.25 * decay(t, 0.35));
    const double sub = thump.sine(50.0 + 70.0 * decay(t, 0.05)) * decay(t, 0.12) * 0.6;
    const double mix = body.low * level * 1.4 + sub + crackle.next(t) * 0.3;
    out.at(i, 0) = static_cast<float>(softClip(1.3 * mix));
  }
  return out;
}

AudioBuffer makeCannonShot() {
  // Short enough for the chain gun to fire it many times a second without a wash.
  const double length = 0.7;
  AudioBuffer out(1, framesOf(length));
  Noise noise(301), tailNoise(302);
  StateVariableFilter blast, tail;
  Oscillator boom;
  // The tail filter never moves, so it is set once before the loop.
  tail.set(700.0, 0.7);
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    // Updated every 16 samples rather than 32, because this cutoff falls with a 30 ms time
    // constant and coarser steps would be larger.
    if (i % 16 == 0) blast.set(350.0 + 6000.0 * decay(t, 0.03), 1.1);
    const double crack = noise.white() * decay(t, 0.003) * 1.2;
    blast.process(noise.white());
    tail.process(tailNoise.white());
    const double low = boom.sine(42.0 + 90.0 * decay(t, 0.025)) * decay(t, 0.09);
    const double mix = crack + blast.low * decay(t, 0.06) * 1.8 + low * 1.1 + tail.low * 0.35 * decay(t, 0.2);
    out.at(i, 0) = static_cast<float>(softClip(1.8 * mix));
  }
  return out;
}

AudioBuffer makeHollowBump() {
  // A struck hull: low, inharmonic, quickly damped modes with a soft felt-like excitation.
  const std::vector<Mode> hull = {{92, 1.0, 0.16},  {147, 0.7, 0.14},  {229, 0.55, 0.12}, {341, 0.45, 0.1},
                                  {517, 0.3, 0.07}, {781, 0.18, 0.05}, {1213, 0.1, 0.03}};
  AudioBuffer out(1, framesOf(0.65));
  Noise noise(401);
  StateVariableFilter knock;
  knock.set(900.0, 0.7);
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    knock.process(noise.white() * decay(t, 0.004));
    // The pitch factor sags from 1.0 toward 0.96 as the hull settles; at t = 0.1 s it is 1 −
    // 0.04·0.632 ≈ 0.975.
    const double body = modalSum(hull, t, 1.0 - 0.04 * (1.0 - decay(t, 0.1)));
    const double thud = std::sin(kTwoPi * 58.0 * t) * decay(t, 0.05);
    out.at(i, 0) = static_cast<float>(softClip(0.6 * body + 0.6 * thud + 1.5 * knock.low));
  }
  return out;
}

AudioBuffer makeIronClang() {
  // Heavy iron: close mode pairs beat against each other, the lows ring longest.
  const std::vector<Mode> iron = {{196, 1.0, 0.9},   {197.6, 0.6, 0.8}, {463, 0.7, 0.6},   {469, 0.4, 0.55},
                                  {731, 0.55, 0.45}, {1102, 0.4, 0.35}, {1593, 0.3, 0.25}, {2206, 0.2, 0.18},
                                  {3021, 0.12, 0.1}, {4133, 0.08, 0.06}};
  AudioBuffer out(1, framesOf(2.0));
  Noise noise(501);
  Biquad strike;
  strike.bandpass(3200.0, 0.8);
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    const double hit = strike.process(noise.white()) * decay(t, 0.003) * 2.5;
    const double thud = std::sin(kTwoPi * (48.0 + 30.0 * decay(t, 0.03)) * t) * decay(t, 0.09) * 0.9;
    out.at(i, 0) = static_cast<float>(softClip(0.45 * modalSum(iron, t) + thud + hit));
  }
  return out;
}

AudioBuffer makeRicochet(int variant) {
  struct Whine {
    double startHz, endHz, sweep, length, wobbleHz, wobbleDepth, overtone;
  };
  const Whine whines[] = {{5200, 1500, 0.22, 0.6, 19, 0.015, 0.25},
                          {3600, 700, 0.4, 0.85, 27, 0.025, 0.15},
                          {6500, 2300, 0.15, 0.5, 41, 0.012, 0.4}};
  // Variants 1, 2 and 3 pick the three whines in order; a variant of 4 wraps back to the first.
  const Whine& w = whines[(variant - 1) % 3];
  AudioBuffer out(1, framesOf(w.length));
  // The seed depends on the variant, so each variant also gets its own noise.
  Noise noise(600 + variant);
  StateVariableFilter hiss;
  Oscillator tone, upper, wobble;
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    // The pitch falls exponentially from startHz to endHz; for variant 1 at t = 0.22 s it is 1500
    // + 3700·0.368 ≈ 2861 Hz.
    double hz = w.endHz + (w.startHz - w.endHz) * decay(t, w.sweep);
    hz *= 1.0 + w.wobbleDepth * wobble.sine(w.wobbleHz);
    // The hiss filter follows the whistle's pitch with Q 6, so its band output rings on the same
    // note.
    if (i % 16 == 0) hiss.set(hz, 6.0);
    hiss.process(noise.white());
    // The decay constant is 35% of the buffer length, so at the last frame the level is
    // e^(−1/0.35) ≈ 0.057 of full.
    const double level = std::min(1.0, t / 0.006) * decay(t, w.length * 0.35);
    const double whistle = tone.sine(hz) + w.overtone * upper.sine(hz * 2.01) + 0.5 * hiss.band;
    const double impact = noise.white() * decay(t, 0.004);
    out.at(i, 0) = static_cast<float>(0.6 * whistle * level + impact);
  }
  return out;
}

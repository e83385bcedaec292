// Air, electricity, engines and a pig.
#include <algorithm>
#include <vector>

#include "media/synth/dsp.h"
#include "media/synth/effect_recipes.h"

AudioBuffer makeAirBlast() {
  // A valve snapping open (a bright crack of air and a metal tick), then the thump of the column
  // of air and its rush dying away. The snap is what tells the shot from the engine at a distance.
  AudioBuffer out(1, framesOf(1.0));
  Noise noise(701), hiss(702);
  StateVariableFilter air, chest;
  Biquad crack, crackTop, rush;
  crack.bandpass(3200.0, 1.4);
  crackTop.highpass(5500.0, 0.7);
  rush.highpass(1800.0, 0.7);
  Oscillator push;
  const std::vector<Mode> valve = {{2870, 1.0, 0.012}, {4310, 0.6, 0.008}, {6950, 0.35, 0.005}};
  const Curve cutoff{{0.0, 90}, {0.035, 1100}, {0.25, 320}, {0.8, 90}};
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    if (i % 32 == 0) {
      air.set(cutoff.at(t), 1.2);
      chest.set(180.0 + 200.0 * decay(t, 0.1), 3.0);
    }
    const double n = noise.pink();
    air.process(n);
    chest.process(n);
    const double level = std::min(1.0, t / 0.025) * decay(t, 0.22);
    const double low = push.sine(38.0 + 55.0 * decay(t, 0.08)) * std::min(1.0, t / 0.02) * decay(t, 0.16);
    const double w = hiss.white();
    const double snap = 1.3 * crack.process(w) * decay(t, 0.012) +
                        0.9 * crackTop.process(w) * decay(t, 0.006) + 0.5 * modalSum(valve, t);
    const double tail = 0.35 * rush.process(w) * std::min(1.0, t / 0.01) * decay(t, 0.09);
    out.at(i, 0) = static_cast<float>(
        softClip(2.2 * air.low * level + 0.8 * chest.band * level + 0.9 * low + snap + tail));
  }
  return out;
}

AudioBuffer makeOink() {
  // Two grunts, "oink-oink": a buzzy glottal pulse through nasal formants that glide from "o" to "i",
  // with alternate pulses weakened for the pig's rough voice and a closing "nk".
  AudioBuffer out(1, framesOf(0.62));
  Noise noise(801);
  Oscillator glottis;
  struct Grunt {
    double start, length, pitch;
  };
  const Grunt grunts[] = {{0.0, 0.24, 1.0}, {0.31, 0.22, 0.9}};
  Biquad formants[3];
  bool odd = false;
  double lastPhaseValue = 0.0;
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    double sample = 0.0;
    for (const Grunt& g : grunts) {
      const double local = t - g.start;
      if (local < 0.0 || local > g.length) continue;
      const double x = local / g.length;
      if (i % 64 == 0) {
        // A nasal "o" opening to "i": a low nose resonance and a second formant that climbs.
        formants[0].bandpass(330.0 - 60.0 * x, 3.0);
        formants[1].bandpass(900.0 + 700.0 * x, 5.0);
        formants[2].bandpass(2300.0 + 300.0 * x, 7.0);
      }
      // A grunt: low, rising and falling once, with a ragged (jittered, fry-like) voice.
      const double hz = g.pitch * (115.0 + 70.0 * std::sin(kPi * std::min(1.0, x * 1.3)) - 25.0 * x) *
                        (1.0 + 0.08 * noise.white());
      const double pulse = glottis.square(hz, 0.18);
      if (pulse > 0.0 && lastPhaseValue <= 0.0) odd = !odd;
      lastPhaseValue = pulse;
      const double source = pulse * (odd ? 1.0 : 0.35) + 0.35 * noise.white();
      const double voiced = 1.4 * formants[0].process(source) + 1.0 * formants[1].process(source) +
                            0.5 * formants[2].process(source);
      const double level = std::min(1.0, local / 0.02) * (x < 0.8 ? 1.0 : std::max(0.0, (1.0 - x) / 0.2));
      sample += voiced * level;
    }
    out.at(i, 0) = static_cast<float>(softClip(1.5 * sample));
  }
  return out;
}

AudioBuffer makeElectricShock() {
  // An arc: mains buzz switched on and off in ragged bursts, over crackle and hiss.
  AudioBuffer out(1, framesOf(0.95));
  Noise noise(901), gateNoise(902);
  Oscillator hum, hum2;
  Biquad buzzTone, hissTone, crackTone;
  buzzTone.bandpass(1800.0, 0.9);
  hissTone.highpass(3500.0, 0.7);
  crackTone.highpass(1200.0, 0.7);
  size_t gateLeft = 0;
  double gate = 1.0, crack = 0.0;
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    const double life = t < 0.55 ? 1.0 : decay(t - 0.55, 0.12);
    if (gateLeft-- == 0) {
      gateLeft = framesOf(gateNoise.random().uniform(0.004, 0.03));
      gate = gateNoise.random().chance(0.75) ? gateNoise.random().uniform(0.5, 1.0) : 0.08;
    }
    const double buzz = std::clamp(3.0 * (hum.saw(118.0) + 0.6 * hum2.saw(181.0)), -1.0, 1.0);
    if (noise.random().chance(90.0 / kRate)) crack = noise.random().uniform(0.5, 1.2);
    crack *= 0.992;
    const double mix = 1.4 * buzzTone.process(buzz) * gate + 0.12 * hissTone.process(noise.white()) * gate +
                       crackTone.process(noise.white() * crack) * 0.7;
    out.at(i, 0) = static_cast<float>(softClip(1.5 * mix * life * std::min(1.0, t / 0.002)));
  }
  return out;
}

AudioBuffer makeEjectWhoosh() {
  // A charge fires the seat (thump), then the rocket rushes away upward: a noise band sweeping high.
  AudioBuffer out(1, framesOf(1.35));
  Noise noise(1001);
  StateVariableFilter rush;
  Oscillator pop, whistle;
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    const double centre = 350.0 * std::pow(14.0, std::min(1.0, t / 1.1));
    if (i % 32 == 0) rush.set(centre, 1.8);
    rush.process(noise.white());
    const double charge =
        pop.sine(45.0 + 80.0 * decay(t, 0.03)) * decay(t, 0.07) + noise.white() * decay(t, 0.006);
    // Swells as the rocket lights, fades as it climbs out of earshot.
    const double swell =
        std::min(1.0, t / 0.12) * decay(std::max(0.0, t - 0.12), 0.45) * std::min(1.0, (1.35 - t) / 0.4);
    const double tone = whistle.sine(centre * 0.9) * 0.12 * swell;
    out.at(i, 0) = static_cast<float>(softClip(1.1 * charge + 1.6 * rush.band * swell + tone));
  }
  return out;
}

AudioBuffer makeSpikeScrape() {
  // Steel dragged through grit: rough noise grains ring a few metallic resonances that rise as the
  // spikes come out, over a low grind of earth, ending in a short ring when they lock.
  AudioBuffer out(1, framesOf(0.85));
  Noise noise(1101), grain(1102);
  const double resonances[] = {1260, 2370, 3490, 5120};
  Biquad metal[4];
  StateVariableFilter earth;
  earth.set(260.0, 0.8);
  const std::vector<Mode> lockRing = {{1710, 0.6, 0.12}, {2890, 0.4, 0.08}, {4410, 0.25, 0.05}};
  size_t grainLeft = 0;
  double grainLevel = 0.0;
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    if (i % 64 == 0)
      for (int k = 0; k < 4; ++k)
        metal[k].bandpass(resonances[k] * (1.0 + 0.12 * std::min(1.0, t / 0.6)), 18.0);
    if (grainLeft-- == 0) {
      grainLeft = framesOf(grain.random().uniform(0.002, 0.009));
      grainLevel = grain.random().uniform(0.2, 1.0);
    }
    const double excitation = noise.white() * grainLevel;
    double ring = 0.0;
    for (Biquad& m : metal) ring += m.process(excitation);
    earth.process(noise.brown());
    const double level = std::min(1.0, t / 0.03) * (t < 0.6 ? 1.0 : decay(t - 0.6, 0.05));
    const double lock = t > 0.6 ? modalSum(lockRing, t - 0.6) : 0.0;
    out.at(i, 0) = static_cast<float>(softClip(level * (2.5 * ring + 0.9 * earth.low) + 0.5 * lock));
  }
  return out;
}

AudioBuffer makePlanePass() {
  // A propeller plane flies straight over the listener: Doppler-shifted engine and blade buzz, louder
  // and brighter when close, panned from left to right.
  const double length = 3.2, closest = 1.6, speed = 70.0, distance = 35.0, soundSpeed = 343.0;
  AudioBuffer out(2, framesOf(length));
  Noise noise(1201);
  Oscillator blades, engine, exhaust;
  StateVariableFilter air;
  Biquad buzzBody;
  buzzBody.lowpass(2200.0, 0.7);
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = i / kRate;
    const double along = speed * (t - closest);
    const double range = std::sqrt(along * along + distance * distance);
    const double approach = -along / range;  // +1 coming at us, -1 going away
    const double doppler = soundSpeed / (soundSpeed - speed * approach);
    const double bladeHz = 92.0 * doppler;
    const double near = distance / range;
    if (i % 32 == 0) air.set(500.0 + 5000.0 * near * near, 0.7);
    const double buzz = blades.square(bladeHz, 0.2) + 0.7 * engine.saw(bladeHz * 0.5) +
                        0.3 * exhaust.square(bladeHz * 1.5, 0.35);
    const double chop = 0.6 + 0.4 * std::sin(kTwoPi * bladeHz * t);
    air.process(buzzBody.process(buzz) * chop + 0.35 * noise.white());
    const double level = near * near * std::min(1.0, t / 0.3) * std::min(1.0, (length - t) / 0.3);
    out.addPanned(i, air.low * level, std::clamp(along / 60.0, -0.95, 0.95));
  }
  return out;
}

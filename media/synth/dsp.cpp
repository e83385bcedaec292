/*
 * Provides sample-rate building blocks that each advance one sample per call, so call order is
 * part of the signal. Oscillators keep a phase in [0,1) stepped by hz/kRate. The saw and square
 * subtract a polynomial correction near each jump. The triangle integrates the square, so it
 * shares that phase and carries extra state. Filters are configured by their setters and then run
 * per sample, keeping their memory between calls. Noise colours white noise with leaky sums, and
 * the envelope, curve and mode helpers are pure functions of time.
 */
#include "media/synth/dsp.h"

#include <algorithm>

namespace {

// Correction that removes the aliasing step of a naive edge at phase t with increment dt.
double polyBlep(double t, double dt) {
  // Just after a wrap the correction runs from -1 at t=0 to 0 at t=dt, and just before a wrap it
  // runs from 0 up to 1. Callers cap dt at 0.5, so the two regions never overlap.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

// Returns the phase before stepping. The floor wraps any step, including negative or multi-cycle
// ones.
double Oscillator::advance(double hz) {
  const double current = phase;
  phase += hz / kRate;
  phase -= std::floor(phase);
  return current;
}

double Oscillator::sine(double hz) { return std::sin(kTwoPi * advance(hz)); }

double Oscillator::saw(double hz) {
  const double dt = std::min(hz / kRate, 0.5);
  const double t = advance(hz);
  return 2.0 * t - 1.0 - polyBlep(t, dt);
}

double Oscillator::square(double hz, double pulseWidth) {
  const double dt = std::min(hz / kRate, 0.5);
  const double t = advance(hz);
  double value = t < pulseWidth ? 1.0 : -1.0;
  value += polyBlep(t, dt);
  // The falling edge sits at pulseWidth, so its correction is measured from there and subtracted.
  double shifted = t - pulseWidth;
  shifted -= std::floor(shifted);
  value -= polyBlep(shifted, dt);
  return value;
}

double Oscillator::triangle(double hz) {
  // Leaky integral of the band-limited square keeps the triangle band-limited too.
  const double sq = square(hz);
  // Half a period lasts kRate/(2·hz) samples, and a ±1 square scaled by 4·hz/kRate moves by 2
  // across that time, giving a ±1 triangle. The 0.999 leak stops any DC offset from accumulating.
  triangleState = triangleState * 0.999 + sq * 4.0 * hz / kRate;
  return triangleState;
}

void StateVariableFilter::set(double cutoffHz, double q) {
  // The cap at 0.45·kRate keeps tan's argument below π/2. The q floor avoids division by zero.
  cutoffHz = std::clamp(cutoffHz, 10.0, kRate * 0.45);
  g = std::tan(kPi * cutoffHz / kRate);
  k = 1.0 / std::max(q, 0.05);
  a1 = 1.0 / (1.0 + g * (g + k));
  a2 = g * a1;
  a3 = g * a2;
}

void StateVariableFilter::process(double x) {
  const double v3 = x - ic2;
  const double v1 = a1 * ic1 + a2 * v3;
  const double v2 = ic2 + a2 * ic1 + a3 * v3;
  // Trapezoidal integrator states. low, band and high are all read from the same step.
  ic1 = 2.0 * v1 - ic1;
  ic2 = 2.0 * v2 - ic2;
  low = v2;
  band = v1;
  high = x - k * v1 - v2;
}

void Biquad::setCoefficients(double nb0, double nb1, double nb2, double na0, double na1, double na2) {
  b0 = nb0 / na0;
  b1 = nb1 / na0;
  b2 = nb2 / na0;
  a1 = na1 / na0;
  a2 = na2 / na0;
}

void Biquad::lowpass(double hz, double q) {
  const double w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  setCoefficients((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::highpass(double hz, double q) {
  const double w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  setCoefficients((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::bandpass(double hz, double q) {
  const double w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  setCoefficients(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::peak(double hz, double q, double gainDb) {
  // Uses the amplitude's square root, so boost and cut split between the numerator and
  // denominator.
  const double a = std::pow(10.0, gainDb / 40.0);
  const double w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  setCoefficients(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
}

double Biquad::process(double x) {
  const double y = b0 * x + z1;
  z1 = b1 * x - a1 * y + z2;
  z2 = b2 * x - a2 * y;
  return y;
}

double Noise::pink() {
  // Three leaky integrators at spread rates approximate a -3 dB/octave slope.
  const double w = white();
  p0 = 0.99765 * p0 + w * 0.0990460;
  p1 = 0.96300 * p1 + w * 0.2965164;
  p2 = 0.57000 * p2 + w * 1.0526913;
  return (p0 + p1 + p2 + w * 0.1848) * 0.25;
}

double Noise::brown() {
  // The 0.998 leak keeps the random walk bounded.
  brownState = (brownState + white() * 0.02) * 0.998;
  return brownState * 3.5;
}

double Adsr::held(double t) const {
  if (t < attack) return t / attack;
  if (t < attack + decay) return 1.0 - (1.0 - sustain) * (t - attack) / decay;
  return sustain;
}

// Release fades from the level reached at note end, so a note released mid-attack starts its fade
// below 1.
double Adsr::at(double t, double noteLength) const {
  if (t < 0.0) return 0.0;
  if (t < noteLength) return held(t);
  const double afterRelease = t - noteLength;
  if (afterRelease >= release) return 0.0;
  return held(noteLength) * (1.0 - afterRelease / release);
}

// Points are read in ascending time. Values before the first point or after the last are held.
double Curve::at(double t) const {
  if (points.empty()) return 0.0;
  if (t <= points.front().time) return points.front().value;
  for (size_t i = 1; i < points.size(); ++i) {
    if (t < points[i].time) {
      const Point& a = points[i - 1];
      const Point& b = points[i];
      return a.value + (b.value - a.value) * (t - a.time) / (b.time - a.time);
    }
  }
  return points.back().value;
}

// pitchFactor scales every frequency but leaves the decay times alone.
double modalSum(const std::vector<Mode>& modes, double t, double pitchFactor) {
  double sum = 0.0;
  for (const Mode& m : modes)
    sum += m.level * std::exp(-t / m.tau) * std::sin(kTwoPi * m.hz * pitchFactor * t);
  return sum;
}

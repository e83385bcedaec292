#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "media/common/seeded_random.h"

/// Every file of the game runs at this rate, in frames per second.
constexpr double kRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

/// Frames in a duration in seconds.
inline size_t framesOf(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }
/// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz); fractional notes bend.
inline double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

/// Gentle saturation: linear near zero, reaches ±1 at ±3 (a rational fit of tanh, much cheaper,
/// and it runs on every sample of every guitar).
inline double softClip(double x) {
  if (x >= 3.0) return 1.0;
  if (x <= -3.0) return -1.0;
  const double x2 = x * x;
  return x * (27.0 + x2) / (27.0 + 9.0 * x2);
}

/// Band-limited oscillator (PolyBLEP edges) with its own phase, so voices can glide and bend.
class Oscillator {
 public:
  explicit Oscillator(double startPhase = 0.0) : phase(startPhase) {}
  double sine(double hz);
  double saw(double hz);
  double square(double hz, double pulseWidth = 0.5);
  double triangle(double hz);

 private:
  double advance(double hz);
  double phase;
  double triangleState = 0.0;
};

/// Topology-preserving state variable filter: low, band and high pass from one state, stable under
/// fast cutoff sweeps, which most of our sounds use.
class StateVariableFilter {
 public:
  /// Cutoff in Hz, resonance as Q (0.5 = none, 10 = ringing).
  void set(double cutoffHz, double q);
  void process(double x);
  double low = 0.0, band = 0.0, high = 0.0;

 private:
  double g = 0.1, k = 1.4, a1 = 0.0, a2 = 0.0, a3 = 0.0;
  double ic1 = 0.0, ic2 = 0.0;
};

/// RBJ biquad for fixed filters (cabinet tone, formants, equalisers).
class Biquad {
 public:
  void lowpass(double hz, double q);
  void highpass(double hz, double q);
  void bandpass(double hz, double q);
  /// Peaking equaliser, gain in dB.
  void peak(double hz, double q, double gainDb);
  double process(double x);

 private:
  void setCoefficients(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
};

/// One-pole smoother / low pass; high pass as input minus low pass.
class OnePole {
 public:
  void set(double cutoffHz) { coefficient = 1.0 - std::exp(-kTwoPi * cutoffHz / kRate); }
  double lowpass(double x) { return state += coefficient * (x - state); }
  double highpass(double x) { return x - lowpass(x); }

 private:
  double coefficient = 1.0, state = 0.0;
};

/// White, pink and brown noise from one seeded generator.
class Noise {
 public:
  explicit Noise(uint64_t seed) : rng(seed) {}
  double white() { return rng.bipolar(); }
  double pink();
  double brown();
  SeededRandom& random() { return rng; }

 private:
  SeededRandom rng;
  double p0 = 0, p1 = 0, p2 = 0, brownState = 0;
};

/// Attack-decay-sustain-release envelope, times in seconds, sustain as a level.
struct Adsr {
  double attack, decay, sustain, release;
  /// Level at time t after the start, for a note released at `noteLength` seconds.
  double at(double t, double noteLength) const;
  double held(double t) const;
};

/// Piecewise curve through (time, value) points, linear in between, flat outside.
class Curve {
 public:
  struct Point {
    double time, value;
  };
  Curve(std::initializer_list<Point> points) : points(points) {}
  double at(double t) const;

 private:
  std::vector<Point> points;
};

/// exp(-t / tau): the decay of anything that rings.
inline double decay(double t, double tau) { return std::exp(-t / tau); }

/// A sinusoidal mode of a struck body: frequency in Hz, level, and decay time constant in seconds.
struct Mode {
  double hz, level, tau;
};
/// Sum of decaying modes at time t with a common detune factor; phases start at zero (a strike).
double modalSum(const std::vector<Mode>& modes, double t, double pitchFactor = 1.0);

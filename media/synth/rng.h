#pragma once

#include <cstdint>

/// Seeded generator for every random choice of the synthesiser. Our own so that the bytes of
/// every sound are the same on every machine and every run (no rand(), no clock).
class Rng {
 public:
  explicit Rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

  /// SplitMix64: tiny, fast and statistically good enough for noise.
  uint64_t next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// In [0, 1).
  double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  /// In [-1, 1).
  double bipolar() { return uniform() * 2.0 - 1.0; }
  double range(double low, double high) { return low + (high - low) * uniform(); }
  /// In [0, n).
  int below(int n) { return static_cast<int>(uniform() * n); }
  bool chance(double p) { return uniform() < p; }

 private:
  uint64_t state;
};

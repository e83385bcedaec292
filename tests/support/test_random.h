#pragma once

#include <cstdint>

/// A seeded generator whose numbers are the same with every compiler and standard library,
/// for scenes that tests build from a seed and check against recorded results. The standard
/// engines are portable but their distributions are not: uniform_real_distribution gives other
/// numbers under another library, and a recorded hash would break there. SplitMix64.
class TestRandom {
 public:
  explicit TestRandom(uint64_t seed = 0) : state(seed) {}
  void seed(uint64_t value) { state = value; }
  uint64_t next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  /// Uniform in [lo, hi): the top 53 bits as a fraction, then one multiply and one add, which
  /// every IEEE double arithmetic rounds alike.
  double uniform(double lo, double hi) {
    const double fraction = static_cast<double>(next() >> 11) * 0x1.0p-53;
    return lo + (hi - lo) * fraction;
  }

 private:
  uint64_t state;
};

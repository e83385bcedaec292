#pragma once

#include <cstdint>

/// A tiny xorshift generator. The standard distributions differ between library versions, so
/// the pictures draw their jitter from this fixed recipe to come out the same everywhere.
class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : state(seed ? seed : 0x9E3779B97F4A7C15ull) {}

  uint64_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
  /// A number in [low, high).
  double uniform(double low, double high) {
    return low + (high - low) * static_cast<double>(next() >> 11) / 9007199254740992.0;
  }

 private:
  uint64_t state;
};

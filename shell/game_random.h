#pragma once

#include <cstdlib>

/// The game's random numbers: 0 … 32767. Every range in the game (rand() / 32767 scaled, or
/// rand() mod n) is written for a generator of that span; the C library here goes up to
/// 2^31 − 1, which would throw shakes, sparks and spawn offsets thousands of units wide.
inline int gameRand() { return std::rand() >> 16; }

/// A number of the game's generator scaled to 0 … 1 (rand() / 32767).
inline double gameRandUnit() { return gameRand() / 32767.0; }

/// Reseeds the game's generator (levels and some spawn loops reseed from the real time).
inline void gameSeed(unsigned seed) { std::srand(seed); }

static_assert(RAND_MAX == 2147483647, "gameRand assumes the C library's 31-bit generator");

#pragma once
// The game's one source of random numbers: a seeded, process-wide generator of its own, so
// that a run started with the same seed draws the same board, shuffles and rewards.

#include <cstdint>

namespace engine {

class Random {
 public:
  // Restarts the sequence; the same seed always gives the same draws on every machine.
  static void InitState(std::uint64_t seed);
  // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform in [minInclusive, maxInclusive]; both ends can come out (reversed bounds: between them).
  static float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1], both ends included.
  static float Value();
};

}  // namespace engine

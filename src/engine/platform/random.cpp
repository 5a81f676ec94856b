#include "engine/platform/random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

// xoshiro256** with its state filled by splitmix64: fast, small, and its output is fixed by
// its definition rather than by a standard library, which keeps seeded runs reproducible.
struct Generator {
  std::uint64_t s[4];

  void Seed(std::uint64_t seed) {
    for (auto& word : s) {
      seed += 0x9e3779b97f4a7c15ull;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      word = z ^ (z >> 31);
    }
  }

  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

// Without InitState a run is seeded from the system, as a player's game would be.
Generator& State() {
  static Generator generator = [] {
    Generator g{};
    std::random_device device;
    g.Seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
    return g;
  }();
  return generator;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
  State().Seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection of the top partial block keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  std::uint64_t draw;
  do {
    draw = State().Next();
  } while (draw >= limit);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  // Reversed bounds still give a value between them.
  const float low = std::min(minInclusive, maxInclusive);
  const float high = std::max(minInclusive, maxInclusive);
  if (low == high) return low;
  // Rounding of the product can step just past the top.
  return std::min(high, low + (high - low) * Value());
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps: exactly representable, and both 0 and 1 can come out.
  constexpr float kSteps = static_cast<float>((1u << 24) - 1u);
  return static_cast<float>(State().Next() >> 40) / kSteps;
}

}  // namespace engine

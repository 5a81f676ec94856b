/*
 * Tests the shared random generator, whose sequence is fixed by the seed given to InitState. Each
 * test seeds it first, so that results do not depend on earlier draws and are the same on every
 * run. Integer ranges leave out the maximum, while float ranges may return either end.
 */
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Mixes the three kinds of draw, so that the comparison covers them together. The integers stay
// below 1000 and are therefore exact as floats.
std::vector<float> Draws(std::uint64_t seed) {
  Random::InitState(seed);
  std::vector<float> values;
  for (int i = 0; i < 50; ++i) {
    values.push_back(static_cast<float>(Random::Range(0, 1000)));
    values.push_back(Random::Value());
    values.push_back(Random::Range(-2.f, 3.f));
  }
  return values;
}

TEST(Random, SameSeedGivesSameSequence) {
  EXPECT_EQ(Draws(42), Draws(42));
  EXPECT_NE(Draws(42), Draws(43));
}

TEST(Random, IntegerRangeCoversEveryValueButTheMaximum) {
  Random::InitState(7);
  std::set<int> seen;
  // With only seven possible values, 2000 draws leave practically no chance of missing one.
  for (int i = 0; i < 2000; ++i) {
    const int value = Random::Range(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST(Random, IntegerRangeOverTheWholeIntSpan) {
  Random::InitState(9);
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    // The distance between these bounds is 2^32 - 1, which does not fit an int, so the width must
    // be computed in a wider or unsigned type.
    const int value = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, DegenerateRangesReturnTheMinimum) {
  Random::InitState(1);
  struct Case {
    int min, max;
  };
  // An empty or reversed integer range gives the minimum, even where it is the larger bound: 5 and
  // 4 give 5.
  for (const Case c : {Case{5, 5}, Case{5, 4}, Case{0, -10}, Case{INT_MAX, INT_MIN}}) {
    EXPECT_EQ(Random::Range(c.min, c.max), c.min) << c.min << ".." << c.max;
  }
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(Random::Range(0, 1), 0);
}

TEST(Random, FloatRangeStaysInside) {
  Random::InitState(3);
  for (int i = 0; i < 20000; ++i) {
    const float value = Random::Range(1.f, 2.f);
    ASSERT_GE(value, 1.f);
    ASSERT_LE(value, 2.f);
    const float unit = Random::Value();
    ASSERT_GE(unit, 0.f);
    ASSERT_LE(unit, 1.f);
  }
}

TEST(Random, FloatRangeIncludesBothEnds) {
  // Seeds whose first draw is an end: one in 2^24 draws is, too rare to meet by chance.
  constexpr std::uint64_t kSeedOfTop = 8280086, kSeedOfBottom = 15115159;
  // Seeding again before each check repeats the same first draw: the draw that gives 1 as a Value
  // gives 7.5 from the range, and the one that gives 0 gives -4. A change to the generator would
  // call for new seeds.
  Random::InitState(kSeedOfTop);
  EXPECT_EQ(Random::Value(), 1.f);
  Random::InitState(kSeedOfTop);
  EXPECT_EQ(Random::Range(-4.f, 7.5f), 7.5f);
  Random::InitState(kSeedOfBottom);
  EXPECT_EQ(Random::Value(), 0.f);
  Random::InitState(kSeedOfBottom);
  EXPECT_EQ(Random::Range(-4.f, 7.5f), -4.f);
}

TEST(Random, ReversedFloatBoundsGiveAValueBetweenThem) {
  Random::InitState(5);
  for (int i = 0; i < 1000; ++i) {
    // Unlike the integer version, reversed float bounds still span the interval.
    const float value = Random::Range(2.f, 1.f);
    ASSERT_GE(value, 1.f);
    ASSERT_LE(value, 2.f);
  }
}

}  // namespace
}  // namespace engine

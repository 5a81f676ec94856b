/*
 * Checks keyframe curves against values worked out by hand. A parameterised table builds each
 * curve, samples it once and allows an error of 1e-5, covering times outside the keys, on a key
 * and between keys. A separate test edits one curve step by step, so its later expectations depend
 * on the keys that earlier calls left behind.
 */
#include "engine/animation/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

using namespace engine;

namespace {

struct CurveCase {
  const char* name;
  AnimationCurve curve;
  float time;
  float expected;
};
// GoogleTest finds this overload by argument type and prints the case name on failure instead of
// the raw bytes of the struct.
void PrintTo(const CurveCase& c, std::ostream* os) {
  *os << c.name;
}

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, MatchHandComputedHermite) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

// Flat keys: a + (b - a)(3u^2 - 2u^3). Sloped keys: the tangents are per second, so a segment
// two seconds long doubles their pull.
const AnimationCurve kFlight({{0.f, 0.f}, {0.1f, -0.1f}, {0.3f, 1.f}});
// At time 2, u is 0.5: the values give 0.5 * 2 = 1, the outgoing slope 0.125 * 2 * -6 = -1.5 and
// the incoming slope -0.125 * 2 * 2 = -0.5, so -1 in sum.
const AnimationCurve kSwing({{1.f, 0.f, 0.f, -6.f}, {3.f, 2.f, 2.f, 0.f}});

INSTANTIATE_TEST_SUITE_P(
    AnimationCurve, CurveValues,
    ::testing::Values(CurveCase{"empty", AnimationCurve(), 0.5f, 0.f},
                      CurveCase{"single key", AnimationCurve({{2.f, 7.f, 3.f, 3.f}}), -1.f, 7.f},
                      CurveCase{"before the first key", kFlight, -5.f, 0.f},
                      CurveCase{"after the last key", kFlight, 9.f, 1.f},
                      CurveCase{"not a number: the last key", kFlight, std::numeric_limits<float>::quiet_NaN(), 1.f},
                      CurveCase{"on a middle key", kFlight, 0.1f, -0.1f},
                      CurveCase{"flat, middle of the first leg", kFlight, 0.05f, -0.05f},
                      CurveCase{"flat, quarter of the second leg", kFlight, 0.15f, 0.071875f},
                      CurveCase{"flat, middle of the second leg", kFlight, 0.2f, 0.45f},
                      CurveCase{"sloped tangents over two seconds", kSwing, 2.f, -1.f},
                      CurveCase{"linear, inside", AnimationCurve::Linear(0.f, 0.f, 2.f, 4.f), 0.5f, 1.f},
                      CurveCase{"linear, clamped after", AnimationCurve::Linear(0.f, 0.f, 2.f, 4.f), 3.f, 4.f},
                      CurveCase{"ease in-out, quarter", AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 10.f), 0.25f, 1.5625f},
                      CurveCase{"ease in-out, middle", AnimationCurve::EaseInOut(1.f, 2.f, 3.f, 6.f), 2.f, 4.f}));

TEST(AnimationCurve, KeysStaySortedAndAKeyAtAnExistingTimeIsRefused) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey({.time = 1.f, .value = 10.f}), 0);
  EXPECT_EQ(curve.AddKey({.time = 0.f, .value = 0.f}), 0);
  EXPECT_EQ(curve.AddKey({.time = 0.5f, .value = 3.f}), 1);
  // The refusal must leave the old key alone, so the value at index 2 is still 10 below.
  EXPECT_EQ(curve.AddKey({.time = 1.f, .value = 99.f}), -1);
  ASSERT_EQ(curve.Length(), 3);
  EXPECT_EQ(curve.Keys()[2].value, 10.f);
  EXPECT_EQ(curve.Evaluate(0.5f), 3.f);

  curve.RemoveKey(1);
  curve.RemoveKey(7);  // out of range: nothing
  EXPECT_EQ(curve.Length(), 2);
  // With the key at 0.5 gone, this time is halfway from 0 to 10.
  EXPECT_NEAR(curve.Evaluate(0.5f), 5.f, 1e-5f);

  curve.SetKeys({{2.f, 1.f}, {0.f, 3.f}});
  ASSERT_EQ(curve.Length(), 2);
  EXPECT_EQ(curve.Keys()[0].time, 0.f);
  curve.ClearKeys();
  EXPECT_EQ(curve.Evaluate(1.f), 0.f);
}

}  // namespace

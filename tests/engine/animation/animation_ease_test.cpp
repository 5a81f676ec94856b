/*
 * Checks the easing functions at chosen points, then at both ends of the range. The table uses
 * asymmetric points for the in-out eases, since 0.5 alone could not tell one from another. The
 * last test covers the ease that reads a caller's curve and so needs a third argument.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/animation/animation_curve.h"
#include "engine/animation/ease.h"

using namespace engine;

namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};
void PrintTo(const EaseCase& c, std::ostream* os) {
  *os << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, AtFixedPoints) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Ease, EaseValues,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InSine, 0.5f, 0.2928932f},
                      EaseCase{Ease::OutSine, 0.5f, 0.7071068f}, EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
                      EaseCase{Ease::InOutSine, 0.5f, 0.5f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                      EaseCase{Ease::InOutCubic, 0.75f, 0.9375f}, EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
                      EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f}));

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The loop casts plain integers back to Ease, so it relies on the enumerators running from 0
  // without gaps up to Curve; one placed after Curve would not be visited. Curve itself gets no
  // curve here.
  for (int e = 0; e <= static_cast<int>(Ease::Curve); ++e) {
    EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0.f), 0.f, 1e-6f) << e;
    EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1.f), 1.f, 1e-6f) << e;
  }
}

TEST(Ease, CurveEaseReadsTheCurveAndFallsBackToLinearWithout) {
  const AnimationCurve curve = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
  // A flat-ended curve gives 3 * 0.0625 - 2 * 0.015625 = 0.15625 at a quarter, clearly apart from
  // the linear 0.25.
  EXPECT_NEAR(EaseValue(Ease::Curve, 0.25f, &curve), 0.15625f, 1e-6f);
  EXPECT_NEAR(EaseValue(Ease::Curve, 0.25f, nullptr), 0.25f, 1e-6f);
}

}  // namespace

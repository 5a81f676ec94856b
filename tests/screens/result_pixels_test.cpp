// The results as drawn offscreen by the SDL backend: the clear result's stars lit one for each
// star of the clear, and the continue offer's price, which differs by offer and is not shown on
// the offer for an ad.

#include <gtest/gtest.h>

#include <set>

#include "screens/result_screens_world.h"

namespace game::testing {
namespace {

// Frames played without drawing, then one drawn.
void Play(ResultScreensWorld& w, int frames) {
  for (int i = 0; i < frames; ++i) w.world.Step(kFrame);
  w.Step();
}

// The three star places of a clear result for `stars`, drawn before and after the stars land.
struct StarRow {
  std::vector<std::vector<std::uint32_t>> before, after;
};

StarRow DrawStars(int stars) {
  ResultScreensWorld w(TrioClearStage(), {.pixels = true});
  StarRow row;
  if (w.StepUntilWaiting() < 0) return row;
  w.host->OnMissionClear(stars, 0.f);
  Play(w, 18);  // the popup stands; its first star lands a quarter second later
  const MissionClearPopup& result = *w.Clear();
  auto places = [&] {
    std::vector<std::vector<std::uint32_t>> drawn;
    for (const auto& star : result.starImages)
      drawn.push_back(w.Region(*star->transform().Parent()->gameObject().GetComponent<engine::Image>()));
    return drawn;
  };
  row.before = places();
  Play(w, 150);
  row.after = places();
  return row;
}

TEST(ResultPixels, TheClearResultLightsOneStarPlaceForEachStarOfTheClear) {
  const StarRow one = DrawStars(1);
  const StarRow three = DrawStars(3);
  ASSERT_EQ(one.after.size(), 3u);
  ASSERT_EQ(three.after.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Differing(one.before[i], three.before[i]), 0) << "before they land every place is empty: " << i;
    EXPECT_GT(Differing(three.after[i], three.before[i]), static_cast<int>(three.after[i].size()) / 4)
        << "three stars light place " << i;
  }
  EXPECT_GT(Differing(one.after[0], one.before[0]), static_cast<int>(one.after[0].size()) / 4)
      << "one star lights the first";
  EXPECT_EQ(Differing(one.after[1], one.before[1]), 0) << "and leaves the second empty";
  EXPECT_EQ(Differing(one.after[2], one.before[2]), 0) << "and the third";
  EXPECT_EQ(Differing(one.after[0], three.after[0]), 0) << "a lit star looks the same either way";
}

TEST(ResultPixels, TheContinueOfferDrawsItsPriceOnItsCoinButtonAndNoneForAnAd) {
  ResultScreensWorld w(OneMoveStage(), {.pixels = true});
  ASSERT_GE(w.StepUntilWaiting(), 0);
  std::map<int, std::vector<std::uint32_t>> prices;
  for (const int offer : {0, 1, 2}) {
    engine::GameObject* popup = w.host->OnBuyToRemainMove(offer);
    ASSERT_NE(popup, nullptr);
    Play(w, 30);
    prices[offer] = w.Region(*popup->GetComponent<BuyToRemainMovePopup>()->payGold[0]);
    w.world.Destroy(popup);
    Play(w, 1);
  }
  EXPECT_GT(Colours(prices[1]), 2) << "700 is drawn";
  EXPECT_GT(Colours(prices[2]), 2) << "900 is drawn";
  EXPECT_GT(Differing(prices[1], prices[2]), 20) << "700 and 900 look different";
  EXPECT_GT(Differing(prices[0], prices[1]), static_cast<int>(prices[1].size()) / 4)
      << "the ad offer shows its ad button there, not a price";
}

}  // namespace
}  // namespace game::testing

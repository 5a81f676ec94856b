// The star chest: the gauge that the clear's stars fill, the weighted prizes, one chest per clear
// result paid once, and a closed chest leaving the popup stack.

#include <gtest/gtest.h>

#include <map>

#include "engine/platform/random.h"
#include "screens/result_screens_world.h"
#include "screens/star_chest_popup.h"
#include "screens/star_chest_status.h"

namespace game::testing {
namespace {

// The argument of PlusMyStar is not an amount: the count rises by one whether it is 1 or 2, so 1
// of 3 becomes "2 / 3" either way. An argument of 1 marks the last star, and just then does a full
// gauge start StarChestOn; 2 of 3 with an argument of 2 fills up and stays Idle. The fill stops at
// 1 while the text runs on, as in "6 / 3".
TEST(StarChest, TheGaugeShowsMyOverNeedAndItsLastStarShowsTheChestWhenFull) {
  struct Case {
    int my, need;
    int plus;  // PlusMyStar's argument
    const char* text;
    float fill;
    const char* state;  // of the chest's animator afterwards
  };
  for (const Case c : {Case{2, 3, 1, "3 / 3", 1.f, "StarChestOn"}, Case{1, 3, 1, "2 / 3", 2.f / 3.f, "Idle"},
                       Case{1, 3, 2, "2 / 3", 2.f / 3.f, "Idle"}, Case{2, 3, 2, "3 / 3", 1.f, "Idle"},
                       Case{0, 0, 1, "1 / 0", 1.f, "StarChestOn"}, Case{5, 3, 1, "6 / 3", 1.f, "StarChestOn"}}) {
    ResultScreensWorld w(TrioClearStage());
    ASSERT_GE(w.StepUntilWaiting(), 0);
    w.host->OnMissionClear(1, 0.f);
    StarChestStatus& gauge = *w.Clear()->starChest;
    // Raised by hand so that the check at the end of the loop can see whether PlusMyStar lowers
    // it.
    w.host->SetIsStageClear(true);
    gauge.StarGaugeSetting(c.my, c.need);
    gauge.PlusMyStar(c.plus);
    w.Step(2);
    EXPECT_EQ(gauge.StarText->text, c.text);
    EXPECT_FLOAT_EQ(gauge.StarGauge->FillAmount(), c.fill) << c.text;
    EXPECT_EQ(gauge.gameObject().GetComponent<engine::Animator>()->CurrentStateName(), c.state) << c.text;
    // An unfilled gauge's last star gives the touch back.
    EXPECT_EQ(w.host->IsStageClear(), !(c.plus == 1 && std::string(c.state) == "Idle")) << c.text;
  }
}

// A need of zero must not be divided by: no stars give 0 and one star gives 1. A negative count
// gives 0.
TEST(StarChest, AnEmptyGaugeWithoutATargetIsEmptyNotAQuotientOfNothing) {
  EXPECT_EQ(StarChestStatus::GaugeFill(0, 0), 0.f);
  EXPECT_EQ(StarChestStatus::GaugeFill(1, 0), 1.f);
  EXPECT_EQ(StarChestStatus::GaugeFill(-2, 3), 0.f);
}

TEST(StarChest, ThePrizesComeInTheirWeights) {
  // A fixed seed makes the draws repeat from run to run.
  engine::Random::InitState(7);
  std::map<int, int> gold, boosters;
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) {
    ++gold[StarChestScript::DrawGold({30, 50, 100})];
    ++boosters[StarChestScript::DrawBooster()];
  }
  // A share may be off by 0.01, which is 600 of the 60000 draws and about five standard deviations
  // here.
  const auto near = [](int count, double share) { return std::abs(count / double(kDraws) - share) < 0.01; };
  // The size is checked before the shares, as reading a missing key with [] would add it to the
  // map.
  EXPECT_EQ(gold.size(), 3u);
  EXPECT_TRUE(near(gold[30], 3 / 6.0) && near(gold[50], 2 / 6.0) && near(gold[100], 1 / 6.0));
  EXPECT_EQ(boosters.size(), 4u);
  EXPECT_TRUE(near(boosters[0], 3 / 8.0) && near(boosters[1], 2 / 8.0) && near(boosters[2], 2 / 8.0) &&
              near(boosters[3], 1 / 8.0));
}

TEST(StarChest, AThreeStarClearOpensOneChestWhichPaysOnceAndLeavesTheStackWhenClosed) {
  ResultScreensWorld w(TrioClearStage());
  MissionClearPopup* result = w.SkipToClearResult();
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->Stars(), 3);
  ASSERT_GE(w.StepUntil([&] { return result->starChest->IsFull(); }), 0);
  // Gold and boosters are read before the chest opens, so later differences are the chest's prize
  // alone.
  const int gold = w.Player().Gold();
  const int boosters =
      w.Player().ItemHammer() + w.Player().ItemCross() + w.Player().ItemBomb() + w.Player().ItemColor();
  // Both presses come before a frame is stepped.
  result->OnClickStarChest();
  result->OnClickStarChest();
  w.Step();
  StarChestPopup* chest = w.TopPopupOrNull<StarChestPopup>();
  ASSERT_NE(chest, nullptr);
  // The host's children are counted because a second chest beneath the top one would not show in
  // TopPopupOrNull.
  int chests = 0;
  for (int i = 0; i < w.StackSize(); ++i)
    chests += w.host->transform().GetChild(i)->gameObject().GetComponent<StarChestPopup>() ? 1 : 0;
  EXPECT_EQ(chests, 1) << "two presses, one chest";
  // The back key waits for the close button.
  w.TapBackKey();
  EXPECT_EQ(w.TopPopupOrNull<StarChestPopup>(), chest);
  StarChestScript& script = *chest->gameObject().GetComponentInChildren<StarChestScript>();
  ASSERT_GE(w.StepUntil([&] { return script.OpenButton->ActiveSelf(); }), 0);
  script.StartAnim();
  ASSERT_GE(w.StepUntil([&] { return script.IsRevealed(); }), 0);
  EXPECT_EQ(w.Player().Gold(), gold + script.WonGold()) << "paid the moment it is drawn";
  EXPECT_GT(script.WonGold(), 0);
  // The booster's kind is drawn at random, so the sum of all four must grow by exactly one.
  EXPECT_EQ(w.Player().ItemHammer() + w.Player().ItemCross() + w.Player().ItemBomb() + w.Player().ItemColor(),
            boosters + 1);
  // The prize is already paid by now; the reveal must show it without paying again.
  script.StartReveal();
  ASSERT_GE(w.StepUntil([&] { return script.CloseButton->ActiveSelf(); }), 0);
  EXPECT_EQ(w.Player().Gold(), gold + script.WonGold()) << "and only once";
  w.Step(30);
  w.TapBackKey();
  w.Step();
  EXPECT_EQ(w.TopPopupOrNull<StarChestPopup>(), nullptr) << "closed, the chest is no popup on the stack any more";
  EXPECT_EQ(w.Clear(), result);
  result->OnClickStarChest();
  w.Step();
  EXPECT_EQ(w.TopPopupOrNull<StarChestPopup>(), nullptr) << "one chest per clear";
}

// After the opening the coin shows at 0.98 s, the booster at 1.46 s and the close button at 1.86 s.
TEST(StarChest, TheRevealShowsTheCoinTheBoosterAndTheCloseButtonInTurn) {
  ResultScreensWorld w(TrioClearStage());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  // Opened straight from the host, with no clear result or full gauge needed.
  w.host->OnClickStarChest();
  w.Step();
  StarChestPopup* chest = w.TopPopupOrNull<StarChestPopup>();
  ASSERT_NE(chest, nullptr);
  StarChestScript& script = *chest->gameObject().GetComponentInChildren<StarChestScript>();
  // An item counts as shown when its parent object is active.
  const auto shown = [](const engine::Handle<engine::Image>& item) {
    return item && item->transform().Parent()->gameObject().ActiveSelf();
  };
  ASSERT_FALSE(shown(script.lItem));
  script.StartReveal();
  // A time left at -1 means the item never showed in the 180 frames, and its check below fails.
  float coin = -1.f, booster = -1.f, close = -1.f;
  for (int frame = 1; frame <= 180; ++frame) {
    w.Step();
    const float t = static_cast<float>(frame) / 60.f;
    if (coin < 0.f && shown(script.lItem)) coin = t;
    if (booster < 0.f && shown(script.rItem)) booster = t;
    if (close < 0.f && script.CloseButton->ActiveSelf()) close = t;
  }
  constexpr float kFrame = 1.f / 60.f;
  // Times are seen in whole frames: 0.98 s is frame 58.8, first seen at frame 59, or 0.983 s. The
  // tolerance of 25 ms leaves room for one frame more.
  EXPECT_NEAR(coin, 0.98f, 1.5f * kFrame);
  EXPECT_NEAR(booster, 1.46f, 1.5f * kFrame);
  EXPECT_NEAR(close, 1.86f, 1.5f * kFrame);
}

TEST(StarChest, AClearOfFewerStarsThanTheGaugeNeedsOpensNoChest) {
  ResultScreensWorld w(TrioClearStage());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.host->OnMissionClear(2, 0.f);
  MissionClearPopup* result = w.Clear();
  // Three seconds for both stars to reach the gauge, which starts empty in the world's own
  // progress store.
  w.Step(180);
  EXPECT_EQ(result->starChest->StarText->text, "2 / 3");
  result->OnClickStarChest();
  w.Step();
  EXPECT_EQ(w.TopPopupOrNull<StarChestPopup>(), nullptr);
}

}  // namespace
}  // namespace game::testing

// The fail result: the missions still open and those done, only the first leave button counting
// (a replay, or the map also on the back key), and coins for a rewarded ad paid once.

#include <gtest/gtest.h>

#include "screens/get_coin_popup.h"
#include "screens/result_screens_world.h"
#include "turn/stage_manager.h"

namespace game::testing {
namespace {

// Out of moves with the offer declined.
MissionFailPopup* Failed(ResultScreensWorld& w) {
  if (!w.PlayOutOfMoves()) return nullptr;
  w.Offer()->OffPopupSetting();
  w.Step(30);
  return w.Fail();
}

TEST(FailResult, AMissionLeftShowsItsCountAndOneDoneItsCheckMark) {
  ResultScreensWorld w(OneMoveStage());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.rules->preMissions[1]->count = 0;  // the blue mission is done
  MissionFailPopup* fail = Failed(w);
  ASSERT_NE(fail, nullptr);
  ASSERT_GE(fail->failMissionImages.size(), 3u);
  EXPECT_EQ(fail->failMissionTexts[0]->text, "X 9") << "three of twelve reds came with the move";
  EXPECT_TRUE(fail->failMissionTexts[0]->gameObject().ActiveSelf());
  EXPECT_FALSE(fail->failMissionCheckMark[0]->ActiveSelf());
  EXPECT_FALSE(fail->failMissionTexts[1]->gameObject().ActiveSelf());
  EXPECT_TRUE(fail->failMissionCheckMark[1]->ActiveSelf());
  EXPECT_FALSE(fail->failMissionImages[2]->gameObject().ActiveSelf()) << "no third mission";
  EXPECT_FALSE(w.registry->IsSwapAble);
}

TEST(FailResult, OnlyTheFirstLeaveButtonCounts) {
  struct Case {
    void (MissionFailPopup::*first)();
    void (MissionFailPopup::*second)();
    const char* scene;
  };
  for (const Case c : {Case{&MissionFailPopup::OnClickRePlay, &MissionFailPopup::OnClickGoMain, "GameScene"},
                       Case{&MissionFailPopup::OnClickGoMain, &MissionFailPopup::OnClickRePlay, "MainScene"},
                       Case{&MissionFailPopup::PressedBackKey, &MissionFailPopup::OnClickRePlay, "MainScene"}}) {
    ResultScreensWorld w(OneMoveStage());
    MissionFailPopup* fail = Failed(w);
    ASSERT_NE(fail, nullptr);
    const engine::Handle<StageManager> played(w.rules);
    (fail->*c.first)();
    (fail->*c.second)();
    ASSERT_GE(w.StepUntil([&] { return !played; }), 0) << c.scene;
    EXPECT_EQ(w.world.ActiveScene().Name(), c.scene);
  }
}

TEST(FailResult, TheAdCoinsArePaidOnce) {
  ResultScreensWorld w(OneMoveStage());
  w.Player().SetGold(50);
  MissionFailPopup* fail = Failed(w);
  ASSERT_NE(fail, nullptr);
  fail->ShowAd();
  fail->ShowAd();
  ASSERT_GE(w.StepUntil([&] { return fail->IsRewardPaid(); }, 600), 0);
  fail->ShowAd();
  w.Ads().Rewarded.OnAdReceivedRewardEvent.Invoke("", {}, {});  // the same ad's reward again
  w.Step(30);
  EXPECT_EQ(w.Player().Gold(), 50 + fail->RewardCoinValue);
  EXPECT_GT(fail->RewardCoinValue, 0);
  EXPECT_FALSE(fail->adButton->ActiveSelf());
  EXPECT_NE(w.world.FindObjectOfType<GetCoinPopup>(), nullptr) << "the coins-gained popup shows the amount";
}

}  // namespace
}  // namespace game::testing

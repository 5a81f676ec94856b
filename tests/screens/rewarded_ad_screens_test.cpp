// Rewarded ads on the play screen: the in-play offer shows the stand-in's ad and pays its special
// once; while no ad has loaded the wait popup waits, and after a failed load it can be closed.

#include <gtest/gtest.h>

#include <map>

#include "foundation/player_data.h"
#include "screens/localized_text.h"
#include "screens/not_rewarded_ads_popup.h"
#include "screens/play_scene_reward.h"
#include "screens/play_screens_world.h"
#include "screens/reward_item_pop.h"
#include "sdk/ad_mediation.h"

namespace game::testing {
namespace {

int Specials(const PlayScreensWorld& w) {
  int n = 0;
  for (GameBlock* b : w.registry->Blocks()) n += b->ID() != EID::NORMAL ? 1 : 0;
  return n;
}

// The play screen waiting for a tap, with the in-play offer on show.
struct OfferWorld : PlayScreensWorld {
  sdk::AdMediation& ads = world.GetSystem<sdk::AdMediation>();
  engine::GameObject& offer = *hud->reward_PlayItemObj.Get();

  explicit OfferWorld(bool adsLoad = true) : PlayScreensWorld(TrioStage()) {
    ads.behaviour.failLoads = !adsLoad;
    EXPECT_GE(StepUntilWaiting(), 0);
    offer.SetActive(true);
    hud->ShowReward_PlayAdButton();
    Step(60);
  }
  NotRewardedAdsPopup* Wait() const { return TopPopupOrNull<NotRewardedAdsPopup>(); }
};

TEST(RewardedAdScreens, AWatchedAdOfTheInPlayOfferDropsItsSpecialOnceAndTheOfferGoes) {
  OfferWorld w;
  ASSERT_EQ(Specials(w), 0);
  w.ClickWidget(*w.offer.GetComponent<engine::RectTransform>());
  // The special flies onto its block and takes its place there when it lands.
  ASSERT_GE(w.StepUntil([&] { return Specials(w) == 1; }), 0);
  ASSERT_GE(w.StepUntilWaiting(), 0);
  EXPECT_FALSE(w.offer.ActiveSelf());
  EXPECT_EQ(w.Wait(), nullptr);
  // A second reward event of the same ad pays nothing more.
  w.ads.Rewarded.OnAdReceivedRewardEvent.Invoke("", {}, {});
  w.Step(30);
  EXPECT_EQ(Specials(w), 1);
}

TEST(RewardedAdScreens, WhileTheAdHasNotLoadedTheWaitPopupWaitsAndAfterTheFailureTheBackKeyClosesIt) {
  OfferWorld w(/*adsLoad=*/false);
  w.offer.GetComponent<PlaySceneReward>()->ShowAd();
  w.Step();
  NotRewardedAdsPopup* wait = w.Wait();
  ASSERT_NE(wait, nullptr);
  EXPECT_FALSE(w.registry->IsSwapAble) << "no taps on the board while it waits";
  EXPECT_FALSE(wait->CloseButton->ActiveSelf());
  w.Step(30);
  w.TapBackKey();
  EXPECT_EQ(w.Wait(), wait) << "the back key does nothing while it waits";
  w.Step(300);
  ASSERT_TRUE(wait->IsLoaded());
  EXPECT_TRUE(wait->CloseButton->ActiveSelf());
  EXPECT_EQ(wait->localize_0->Term(), "NoReward_0");
  EXPECT_EQ(wait->localize_1->Term(), "NoReward_1");
  w.TapBackKey();
  w.Step();
  EXPECT_EQ(w.Wait(), nullptr);
  EXPECT_TRUE(w.registry->IsSwapAble);
  EXPECT_TRUE(w.offer.ActiveSelf()) << "nothing was paid; the offer stays";
  EXPECT_EQ(Specials(w), 0);
}

// The first loads failed; the press asks for the load again, and it comes while the popup waits.
TEST(RewardedAdScreens, AnAdThatLoadsWhileTheWaitPopupIsUpShowsAndPays) {
  OfferWorld w(/*adsLoad=*/false);
  w.ads.behaviour.failLoads = false;
  w.offer.GetComponent<PlaySceneReward>()->ShowAd();
  w.Step();
  ASSERT_NE(w.Wait(), nullptr);
  ASSERT_GE(w.StepUntil([&] { return !w.offer.ActiveSelf(); }, 300), 0);
  EXPECT_EQ(w.Wait(), nullptr) << "the wait popup went before the ad";
  ASSERT_GE(w.StepUntil([&] { return Specials(w) == 1; }), 0);
  ASSERT_GE(w.StepUntilWaiting(), 0);
  EXPECT_TRUE(w.registry->IsSwapAble);
}

TEST(RewardedAdScreens, ACancelledWaitShowsNoAdWhenItLoadsLater) {
  OfferWorld w(/*adsLoad=*/false);
  w.offer.GetComponent<PlaySceneReward>()->ShowAd();
  w.Step();
  w.ads.behaviour.failLoads = false;
  w.Wait()->CancelShowReward();
  w.Step(300);
  EXPECT_FALSE(w.ads.IsShowingAd());
  EXPECT_TRUE(w.offer.ActiveSelf());
  EXPECT_TRUE(w.registry->IsSwapAble);
}

TEST(RewardedAdScreens, ClosingTheWaitPopupOverAnotherPopupLeavesBoardInputOff) {
  OfferWorld w(/*adsLoad=*/false);
  w.host->OnShufflePop();
  w.offer.GetComponent<PlaySceneReward>()->ShowAd();
  w.Step();
  w.registry->IsSwapAble = false;
  w.Wait()->CancelShowReward();
  EXPECT_FALSE(w.registry->IsSwapAble);
}

TEST(RewardedAdScreens, TheItemRewardPopupGivesThreeOfEachBoosterEachTimeItOpens) {
  PlayScreensWorld w(TrioStage());
  PlayerData& player = *PlayerData::GetInstance();
  const std::map<const char*, int> before{{"hammer", player.ItemHammer()},
                                          {"cross", player.ItemCross()},
                                          {"bomb", player.ItemBomb()},
                                          {"colour", player.ItemColor()}};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& popup = w.world.CreateObject("RewardItemPop", &w.host->transform());
    popup.AddComponent<RewardItemPop>();
  }
  EXPECT_EQ(player.ItemHammer(), before.at("hammer") + 6);
  EXPECT_EQ(player.ItemCross(), before.at("cross") + 6);
  EXPECT_EQ(player.ItemBomb(), before.at("bomb") + 6);
  EXPECT_EQ(player.ItemColor(), before.at("colour") + 6);
  const int count = w.StackSize();
  w.TapBackKey();
  EXPECT_EQ(w.StackSize(), count) << "the back key is ignored while it is on top";
}

}  // namespace
}  // namespace game::testing

/*
 * Presses a rewarded-ad button in a simulated world and follows the ad from the press to the
 * payout. The button goes through the ad facade to the live backend; a recording popup host and
 * the player's progress show what was paid, and a wait popup covers the time in which an ad is
 * still loading. Tests set the reward type and the package behaviour first, then run frames at 60
 * a second, so frame counts stand for times. The type chosen on the button decides both the ad
 * placement and the reward.
 */
#include "services/ads/reward_ads_button.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_system.h"
#include "engine/platform/device.h"
#include "services/ads/reward_world.h"

namespace game {
namespace {

using testing::RewardWorld;

struct ButtonWorld : RewardWorld {
  // Built by a member initializer, which runs after the RewardWorld base is complete, so the world
  // can already create objects.
  RewardAdsButton& button = MakeButton();

  // The button on a popup whose animator it drives.
  RewardAdsButton& MakeButton() {
    engine::GameObject& popup = world.CreateObject("Popup");
    // The button is a child of the popup that carries the animator, so hiding the button leaves
    // the animator's object active and its flags readable.
    engine::GameObject& object = world.CreateObject("RewardButton", &popup.transform());
    RewardAdsButton& made = object.AddComponent<RewardAdsButton>();
    // Registered before the animator selects it by name. The two parameters are the flags the
    // tests read: one for a running wait, one for a reward that has been given.
    world.GetSystem<engine::AnimatorSystem>().RegisterController(engine::AnimatorController{
        .name = "RewardButton",
        .parameters = {engine::AnimatorParameter::Bool("AdsLoading"), engine::AnimatorParameter::Bool("IsRewarded")},
        .states = {{.name = "Idle", .loop = true}},
    });
    engine::Animator& animator = popup.AddComponent<engine::Animator>();
    animator.SetController("RewardButton");
    made.animator = &animator;
    return made;
  }
  bool Loading() const { return button.animator->GetBool("AdsLoading"); }
};

TEST(RewardAdsButton, AWatchedAdPaysTheRewardOfItsTypeOnceAndHidesTheButton) {
  struct Case {
    ERewardType type;
    const char* placement;
    int gold;
    std::vector<int> coinPopups;
    int continues;
    bool rewardedFlag;
  };
  // Three types pay 100 gold with a coin popup of the same amount, MOVE sets just the animator
  // flag, and CONTINUE calls the host once. ROULETTE and PLAY change none of these values, though
  // their button is hidden as well.
  const Case cases[] = {
      {ERewardType::MAIN, "WORLDMAP", 100, {100}, 0, false}, {ERewardType::RESULT, "FAIL", 100, {100}, 0, false},
      {ERewardType::SHOP, "BUYITEM", 100, {100}, 0, false},  {ERewardType::MOVE, "MISSIONGUID", 0, {}, 0, true},
      {ERewardType::ROULETTE, "ROULETTE", 0, {}, 0, false},  {ERewardType::CONTINUE, "CONTINUE", 0, {}, 1, false},
      {ERewardType::PLAY, "PLAYSCENE", 0, {}, 0, false},
  };
  for (const Case& c : cases) {
    // A fresh world for each type, because gold, popups and continues add up.
    ButtonWorld w;
    w.button.RewardType = c.type;
    w.Settle();
    w.TakeAdLines();
    w.button.ShowAds();
    // The first line after the press names the placement, which ties the reward type to its ad
    // kind.
    EXPECT_EQ(w.TakeAdLines().front(), std::string("[광고 알림] ") + c.placement + " 보상형 광고 재생");
    w.Frames(1);
    // A second reward event for the same showing; the totals below must still be those of one
    // payment.
    w.package.Rewarded.OnAdReceivedRewardEvent.Invoke(std::string(testing::kRewardedUnit), {}, {});
    w.Settle();
    EXPECT_EQ(w.player.Gold(), c.gold) << c.placement;
    EXPECT_EQ(w.host.coins, c.coinPopups) << c.placement;
    EXPECT_EQ(w.host.continues, c.continues) << c.placement;
    EXPECT_EQ(w.button.animator->GetBool("IsRewarded"), c.rewardedFlag) << c.placement;
    EXPECT_FALSE(w.button.gameObject().ActiveSelf()) << c.placement;
    EXPECT_EQ(w.host.waitPopupsOpened, 0) << "a loaded ad needs no wait";
  }
}

TEST(RewardAdsButton, AnAdClosedBeforeItsEndPaysNothingAndLeavesTheButton) {
  ButtonWorld w;
  w.package.behaviour.show = sdk::AdMediationBehaviour::Show::AtOnceClosed;
  w.Settle();
  w.button.ShowAds();
  w.Settle();
  EXPECT_EQ(w.player.Gold(), 0);
  // The button stays active, so the player can press it again.
  EXPECT_TRUE(w.button.gameObject().ActiveSelf());
}

TEST(RewardAdsButton, WhileTheAdLoadsTheWaitPopupShowsAndTheButtonWaitsForIt) {
  ButtonWorld w;
  // Set before the first frame, in which the package starts its loads.
  w.package.behaviour.loadDelaySeconds = 2.f;
  w.Frames(1);  // the package starts; the loads are under way
  w.button.ShowAds();
  EXPECT_EQ(w.host.waitPopupsOpened, 1);
  EXPECT_TRUE(w.Loading());
  // One second in, half of the two-second load: nothing is paid and the popup must still be there.
  w.Frames(60);
  EXPECT_EQ(w.player.Gold(), 0);
  ASSERT_TRUE(w.host.waitPopup);
  w.Frames(75);  // loaded after 2 s; shown and watched in that frame
  // The handle reads null once the popup's object has been destroyed.
  EXPECT_EQ(w.host.waitPopup.Get(), nullptr) << "the wait popup went before the ad";
  EXPECT_EQ(w.player.Gold(), 100);
  EXPECT_FALSE(w.Loading());
}

TEST(RewardAdsButton, AnAdThatDoesNotLoadWithinFiveSecondsLeavesTheWaitPopupInItsFailure) {
  ButtonWorld w;
  w.package.behaviour.failLoads = true;
  w.Settle();
  const int loads = w.package.LoadsStarted();
  w.button.ShowAds();
  EXPECT_EQ(w.package.LoadsStarted(), loads + 1) << "the press asks for the failed load again";
  // 299 frames are about 4.98 s and the next two reach 5.02 s, so the two checks enclose the
  // five-second limit. The failure must be announced once.
  w.Frames(299);
  EXPECT_EQ(w.host.waitPopup->loadFails, 0);
  w.Frames(2);
  EXPECT_EQ(w.host.waitPopup->loadFails, 1);
  // Loads may succeed again, and ten more seconds pass; the expired wait must not turn into a late
  // ad or payment.
  w.package.behaviour.failLoads = false;
  w.Frames(600);
  EXPECT_EQ(w.player.Gold(), 0) << "the wait is over; a later load shows nothing by itself";
}

TEST(RewardAdsButton, ACancelledWaitShowsNoAd) {
  ButtonWorld w;
  w.package.behaviour.loadDelaySeconds = 1.f;
  w.Frames(1);
  w.button.ShowAds();
  w.button.CancelReward();
  EXPECT_FALSE(w.Loading());
  // Two seconds, well past the one-second load, so the ad becomes ready after the wait was
  // cancelled.
  w.Frames(120);
  EXPECT_FALSE(w.package.IsShowingAd());
  EXPECT_EQ(w.player.Gold(), 0);
}

TEST(RewardAdsButton, AButtonGoneWhileItsAdPlaysIsPaidNothingAndNothingBreaks) {
  ButtonWorld w;
  // The ad stays up until it is closed by hand, which leaves time to destroy the button while it
  // plays.
  w.package.behaviour.show = sdk::AdMediationBehaviour::Show::Panel;
  w.Settle();
  w.button.ShowAds();
  w.world.Destroy(&w.button.gameObject());
  // Runs through the ad's full length plus two frames, so the reward falls due when the button no
  // longer exists.
  w.Frames(static_cast<int>(w.package.behaviour.rewardedSeconds * 60) + 2);
  w.package.CloseShowingAd();
  w.Settle();
  EXPECT_EQ(w.player.Gold(), 0);
  EXPECT_TRUE(w.host.coins.empty());
}

TEST(RewardAdsButton, WithoutInternetAtItsStartTheButtonStaysHidden) {
  // Set before the button exists, because it reads the connection when it starts.
  engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
  ButtonWorld w;
  engine::GameObject& picture = w.world.CreateObject("Picture");
  // The empty entry checks that a gap in the picture list is skipped.
  w.button.RewardImageObj = {&picture, nullptr};
  w.Frames(1);
  // The connection returns, yet the result from the start still holds, and even
  // SetActiveMode(true) cannot bring the button back. This also restores the shared device state
  // for later tests.
  engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  w.button.SetActiveMode(true);
  w.Frames(1);
  EXPECT_FALSE(w.button.IsNetworkOk());
  EXPECT_FALSE(w.button.gameObject().ActiveSelf());
  EXPECT_FALSE(picture.ActiveSelf());
}

TEST(RewardAdsButton, APlayButtonShowsExactlyOneOfItsFourBoosters) {
  // The booster is picked at random, so several runs make it likelier that a bad pick is noticed.
  for (int run = 0; run < 8; ++run) {
    ButtonWorld w;
    w.button.RewardType = ERewardType::PLAY;
    // All four are filled in before the first frame, in which the button makes its pick.
    for (int i = 0; i < 4; ++i) w.button.rewardItemObj.emplace_back(&w.world.CreateObject("Booster"));
    w.Frames(1);
    int shown = 0;
    for (int i = 0; i < 4; ++i) shown += w.button.rewardItemObj[static_cast<std::size_t>(i)]->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // RanNum must be the index of the booster that is showing, not merely a number in range.
    EXPECT_TRUE(w.button.rewardItemObj[static_cast<std::size_t>(w.button.RanNum())]->ActiveSelf());
  }
}

}  // namespace
}  // namespace game

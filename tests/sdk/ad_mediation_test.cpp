/*
 * Drives rewarded ads through AdMediation frame by frame and checks which events come out, how
 * often and in what order. PackageRig starts the package in its own world and turns the rewarded
 * events into strings in one journal, so a single comparison covers both order and count. A test
 * sets the behaviour it needs, loads a unit, shows it and then steps the world, because time moves
 * only with those steps. Two tests leave part of that path out on purpose: one starts without a
 * key, the other shows a unit that was never loaded.
 */
#include "sdk/ad_mediation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/event_system.h"

namespace sdk {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr const char* kUnit = "00000000000000e1";

// A started package in a fresh world whose events are written to a journal.
struct PackageRig {
  engine::World world;
  // Initialised from world, so it must stay declared after it.
  AdMediation& ads = world.GetSystem<AdMediation>();
  std::vector<std::string> journal;

  // The key has to be set before InitializeSdk, or the package does not start. The listeners
  // capture this, so a rig must stay where it was built and not be copied.
  PackageRig() {
    ads.SetSdkKey("key");
    ads.InitializeSdk();
    world.Step(kFrame);
    // Builds a listener that joins the event name and the unit, so note("paid") records
    // "paid:00000000000000e1". Only the pointer to the name is kept, which is why string literals
    // are passed.
    auto note = [this](const char* what) {
      return
          [this, what](const std::string& unit, const AdInfo&) { journal.push_back(std::string(what) + ":" + unit); };
    };
    ads.Rewarded.OnAdLoadedEvent.AddListener(note("loaded"));
    ads.Rewarded.OnAdLoadFailedEvent.AddListener(
        [this](const std::string&, const AdErrorInfo& error) { journal.push_back("failed:" + error.message); });
    ads.Rewarded.OnAdDisplayedEvent.AddListener(note("displayed"));
    ads.Rewarded.OnAdRevenuePaidEvent.AddListener(note("paid"));
    ads.Rewarded.OnAdReceivedRewardEvent.AddListener(
        [this](const std::string&, const AdReward&, const AdInfo&) { journal.push_back("reward"); });
    ads.Rewarded.OnAdHiddenEvent.AddListener(note("hidden"));
    ads.Rewarded.OnAdClickedEvent.AddListener(note("clicked"));
  }
  void Seconds(float seconds) {
    // The slack keeps float rounding in t from adding a frame: 0.1 s is 6 steps even if six frame
    // times sum to just under 0.1. Zero seconds runs no step.
    for (float t = 0.f; t + 1e-4f < seconds; t += kFrame) world.Step(kFrame);
  }
  // Waits one frame beyond the current load delay, then clears the journal so that expectations
  // begin with the show and not with "loaded".
  void LoadRewarded() {
    ads.LoadRewardedAd(kUnit);
    Seconds(ads.behaviour.loadDelaySeconds + kFrame);
    journal.clear();
  }
  // Down and up go into separate frames, so a tap takes two steps of ad time as well.
  void Tap(engine::Vector2 at) {
    world.GetSystem<engine::InputSystem>().PushPointer({engine::PointerPhase::Down, at});
    world.Step(kFrame);
    world.GetSystem<engine::InputSystem>().PushPointer({engine::PointerPhase::Up, at});
    world.Step(kFrame);
  }
};

TEST(AdMediation, WithoutAKeyTheSdkDoesNotStartAndLoadsAreDropped) {
  engine::World world;
  AdMediation& ads = world.GetSystem<AdMediation>();
  int started = 0;
  ads.OnSdkInitializedEvent.AddListener([&] { ++started; });
  engine::LogCapture log;
  ads.InitializeSdk();
  ads.LoadRewardedAd(kUnit);
  // Runs on for many frames so that a late start or load would still be caught.
  world.RunFrames(120);
  EXPECT_FALSE(ads.IsInitialized());
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(ads.IsRewardedAdReady(kUnit));
  EXPECT_TRUE(log.Contains("no SDK key"));
}

TEST(AdMediation, AUnitLoadsAfterTheDelayOnceHowEverOftenItIsAsked) {
  PackageRig rig;
  rig.ads.behaviour.loadDelaySeconds = 0.5f;
  // The repeats come while the first load is pending and must join it: one "loaded" event and one
  // started load for eight calls.
  for (int i = 0; i < 8; ++i) rig.ads.LoadRewardedAd(kUnit);
  // 27 frames make 0.45 s, short of the 0.5 s delay; the 6 frames added below bring it to 0.55 s.
  rig.Seconds(0.45f);
  EXPECT_FALSE(rig.ads.IsRewardedAdReady(kUnit));
  rig.Seconds(0.1f);
  EXPECT_TRUE(rig.ads.IsRewardedAdReady(kUnit));
  EXPECT_EQ(rig.journal, (std::vector<std::string>{std::string("loaded:") + kUnit}));
  EXPECT_EQ(rig.ads.LoadsStarted(), 1);
}

TEST(AdMediation, LoadsFailWhenToldTo) {
  PackageRig rig;
  rig.ads.behaviour.failLoads = true;
  rig.ads.LoadRewardedAd(kUnit);
  // Waits by hand because LoadRewarded would clear the failure from the journal.
  rig.Seconds(rig.ads.behaviour.loadDelaySeconds + kFrame);
  EXPECT_FALSE(rig.ads.IsRewardedAdReady(kUnit));
  EXPECT_EQ(rig.journal, (std::vector<std::string>{"failed:No fill"}));
}

TEST(AdMediation, AShowSettledAtOnceReportsItsEventsInOrderAndUsesTheAdUp) {
  struct Case {
    AdMediationBehaviour::Show show;
    std::vector<std::string> events;
  };
  const std::string unit = kUnit;
  // The cases differ only in "reward": revenue is reported for an ad closed early too, and before
  // any reward.
  for (const Case& c : {
           Case{AdMediationBehaviour::Show::AtOnceWatched,
                {"displayed:" + unit, "paid:" + unit, "reward", "hidden:" + unit}},
           Case{AdMediationBehaviour::Show::AtOnceClosed, {"displayed:" + unit, "paid:" + unit, "hidden:" + unit}},
       }) {
    PackageRig rig;
    rig.ads.behaviour.show = c.show;
    rig.LoadRewarded();
    rig.ads.ShowRewardedAd(kUnit);
    EXPECT_TRUE(rig.journal.empty()) << "events wait for the animate phase";
    rig.world.Step(kFrame);
    EXPECT_EQ(rig.journal, c.events);
    EXPECT_FALSE(rig.ads.IsShowingAd());
    EXPECT_FALSE(rig.ads.IsRewardedAdReady(kUnit));
  }
}

TEST(AdMediation, AnAdThatIsNotReadyShowsNothing) {
  PackageRig rig;
  engine::LogCapture log;
  rig.ads.ShowRewardedAd(kUnit);
  rig.world.Step(kFrame);
  EXPECT_TRUE(rig.journal.empty());
  EXPECT_FALSE(rig.ads.IsShowingAd());
  EXPECT_TRUE(log.Contains("not ready"));
  // The unit id must stay out of the log, in every captured line and not just the "not ready" one.
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(kUnit), std::string::npos) << line;
}

TEST(AdMediation, ThePanelPaysOnlyWhenTheCountdownHasRunOut) {
  PackageRig rig;
  rig.ads.behaviour.show = AdMediationBehaviour::Show::Panel;
  rig.ads.behaviour.rewardedSeconds = 5.f;
  rig.LoadRewarded();
  rig.ads.ShowRewardedAd(kUnit);
  // Stops at about 4.9 s of the 5 s countdown; the next 0.2 s carries it past the end. The 3 s
  // after that show that the reward is not repeated while the panel stays open.
  rig.Seconds(4.9f);
  EXPECT_TRUE(rig.ads.IsShowingAd());
  EXPECT_EQ(std::count(rig.journal.begin(), rig.journal.end(), "reward"), 0);
  rig.Seconds(0.2f);
  EXPECT_EQ(std::count(rig.journal.begin(), rig.journal.end(), "reward"), 1);
  EXPECT_TRUE(rig.ads.IsShowingAd()) << "the player still closes it";
  rig.Seconds(3.f);
  EXPECT_EQ(std::count(rig.journal.begin(), rig.journal.end(), "reward"), 1);
  rig.ads.CloseShowingAd();
  // A second close must be harmless: the count below allows one "hidden" event.
  rig.ads.CloseShowingAd();
  rig.world.Step(kFrame);
  EXPECT_EQ(rig.journal.back(), std::string("hidden:") + kUnit);
  EXPECT_EQ(std::count(rig.journal.begin(), rig.journal.end(), std::string("hidden:") + kUnit), 1);
}

TEST(AdMediation, ThePanelsCloseButtonEndsTheAdEarlyWithoutAReward) {
  PackageRig rig;
  rig.ads.behaviour.show = AdMediationBehaviour::Show::Panel;
  rig.LoadRewarded();
  rig.ads.ShowRewardedAd(kUnit);
  rig.world.Step(kFrame);
  ASSERT_NE(rig.world.FindObject("AdMediationPanel"), nullptr);
  ASSERT_NE(engine::EventSystem::CurrentOrNull(), nullptr) << "the panel brings an event system where there is none";
  // The points depend on the panel's layout, with y growing upwards: 140 lies below 480. Moving
  // the card or the button means changing them.
  rig.Tap({270.f, 480.f});  // the card: the ad itself
  rig.Tap({270.f, 140.f});  // the close button below it
  EXPECT_FALSE(rig.ads.IsShowingAd());
  rig.world.Step(kFrame);
  EXPECT_EQ(rig.world.FindObject("AdMediationPanel"), nullptr);
  const std::string unit = kUnit;
  EXPECT_EQ(rig.journal,
            (std::vector<std::string>{"displayed:" + unit, "paid:" + unit, "clicked:" + unit, "hidden:" + unit}));
}

TEST(AdMediation, ThePanelOutlivesASceneChange) {
  PackageRig rig;
  // The scene creates nothing, so a panel found after the change must have been carried over.
  rig.world.RegisterScene("Other", [](engine::World&) {});
  rig.ads.behaviour.show = AdMediationBehaviour::Show::Panel;
  rig.LoadRewarded();
  rig.ads.ShowRewardedAd(kUnit);
  rig.world.LoadScene("Other");
  rig.world.Step(kFrame);
  EXPECT_TRUE(rig.ads.IsShowingAd());
  EXPECT_NE(rig.world.FindObject("AdMediationPanel"), nullptr);
}

}  // namespace
}  // namespace sdk

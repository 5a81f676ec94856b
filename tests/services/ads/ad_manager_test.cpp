#include "services/ads/ad_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "foundation/play_state.h"
#include "services/ads/ad_world.h"

namespace game {
namespace {

using testing::AdWorld;

// A backend that only records what the facade asked of it.
struct RecordingBackend : AdBase {
  bool interstitialLoaded = true;
  std::vector<std::string> calls;
  void ShowBannerAd(EBannerKind) override { calls.push_back("show banner"); }
  void HideBannerAd(EBannerKind) override { calls.push_back("hide banner"); }
  void ShowInterstitialAd(EInterstitialKind kind) override {
    calls.push_back("interstitial " + std::string(KindName(kind)));
  }
  void ShowRewardAd(ERewardedKind kind, RewardAction) override {
    calls.push_back("reward " + std::string(KindName(kind)));
  }
  bool IsInterstitialAdLoaded(EInterstitialKind) override { return interstitialLoaded; }
};

// The facade on an object that survives scene changes, over a recording backend.
struct FacadeWorld : AdWorld {
  RecordingBackend* backend = nullptr;
  ADManager& facade = Make();

  ADManager& Make() {
    engine::GameObject& holder = world.CreateObject("ADManager");
    world.DontDestroyOnLoad(holder);
    auto recording = std::make_unique<RecordingBackend>();
    backend = recording.get();
    ADManager& made = holder.AddComponent<ADManager>(std::move(recording));
    PlayState::Of(world).StageNumber = 16;
    return made;
  }
  // Play time in frames of a quarter second (a value a float sums exactly).
  void Play(double seconds) {
    for (double t = 0.0; t + 1e-9 < seconds; t += 0.25) world.Step(0.25f);
  }
};

TEST(ADManager, TheCycleInterstitialNeedsMoreThan120SecondsALoadedAdAndAStageAfter15) {
  struct Case {
    const char* name;
    double playSeconds;
    int stage;
    bool loaded;
    bool shown;
  };
  const Case cases[] = {
      {"exactly 120 s", 120.0, 16, true, false}, {"120.5 s", 120.5, 16, true, true},
      {"stage 15", 300.0, 15, true, false},      {"stage 16", 121.0, 16, true, true},
      {"stage 400", 121.0, 400, true, true},     {"not loaded", 300.0, 16, false, false},
      {"119.75 s", 119.75, 30, true, false},
  };
  for (const Case& c : cases) {
    FacadeWorld w;
    w.Enter("GameScene");
    w.backend->interstitialLoaded = c.loaded;
    PlayState::Of(w.world).StageNumber = c.stage;
    const double before = w.facade.InterstitialTimer();
    w.Play(c.playSeconds);
    ASSERT_NEAR(w.facade.InterstitialTimer() - before, c.playSeconds, 1e-9) << c.name;
    w.facade.ShowCycleInterstitial();
    const bool shown = !w.backend->calls.empty() && w.backend->calls.back() == "interstitial NEXTSTAGE";
    EXPECT_EQ(shown, c.shown) << c.name;
    // A shown interstitial starts the count again; otherwise the time waits for the next try.
    EXPECT_NEAR(w.facade.InterstitialTimer(), c.shown ? 0.0 : c.playSeconds + before, 1e-9) << c.name;
  }
}

// 7200 frames of 1/60 s add up, in float frame times, to a hair over 120 s: still exactly 120 s.
TEST(ADManager, TwoMinutesOfSixtiethsAreNotMoreThanTheCycle) {
  FacadeWorld w;
  w.Enter("GameScene");
  const double before = w.facade.InterstitialTimer();
  w.Frames(7200 - 1);
  EXPECT_NEAR(w.facade.InterstitialTimer() - before, 120.0 - testing::kFrame, 1e-3);
  w.facade.SetInterstitialTimer(true);
  while (w.facade.InterstitialTimer() < 120.0 - 1e-4) w.Frames(1);
  w.facade.ShowCycleInterstitial();
  EXPECT_TRUE(w.backend->calls.empty());
  w.Frames(1);
  w.facade.ShowCycleInterstitial();
  EXPECT_EQ(w.backend->calls, (std::vector<std::string>{"interstitial NEXTSTAGE"}));
}

TEST(ADManager, PlayTimeCountsOnlyInThePlaySceneWithTheCountOnAndTheGameNotPaused) {
  FacadeWorld w;
  w.Frames(1);
  EXPECT_FALSE(w.facade.IsInterstitialTimerOn()) << "started outside the play scene";
  w.Play(30.0);
  EXPECT_EQ(w.facade.InterstitialTimer(), 0.0);

  w.Enter("GameScene");
  EXPECT_TRUE(w.facade.IsInterstitialTimerOn());
  const double start = w.facade.InterstitialTimer();
  w.Play(10.0);
  w.facade.SetInterstitialTimer(false);  // a clear, fail, continue or pause popup opens
  w.Play(50.0);
  w.facade.SetInterstitialTimer(true);  // and closes
  w.Play(10.0);
  w.world.SetApplicationPause(true);  // minimised
  w.Play(50.0);
  w.world.SetApplicationPause(false);
  w.Play(10.0);
  // The device clock set back an hour during play changes nothing.
  engine::Clock::Set({.year = 2024, .month = 3, .day = 5, .hour = 12});
  w.Play(5.0);
  engine::Clock::Advance(-3600);
  w.Play(5.0);
  engine::Clock::FollowSystem();
  EXPECT_NEAR(w.facade.InterstitialTimer() - start, 40.0, 1e-9);

  w.Enter("MainScene");  // the world map
  EXPECT_FALSE(w.facade.IsInterstitialTimerOn());
  const double onMap = w.facade.InterstitialTimer();
  w.Play(100.0);
  w.Enter("GameScene");
  w.Play(1.0);
  EXPECT_NEAR(w.facade.InterstitialTimer() - onMap, 1.0, 1e-9)
      << "the map's time never counts, also not once play resumes";
}

TEST(ADManager, ABannerHiddenEveryFrameReachesTheBackendOnceAfterEachShow) {
  FacadeWorld w;
  for (int frame = 0; frame < 30; ++frame) w.facade.HideBanner(EBannerKind::PLAY);
  EXPECT_TRUE(w.backend->calls.empty()) << "never shown, nothing to hide";
  w.facade.ShowBanner(EBannerKind::PLAY);
  for (int frame = 0; frame < 30; ++frame) w.facade.HideBanner(EBannerKind::PLAY);
  w.facade.ShowBanner(EBannerKind::PLAY);
  w.facade.HideBanner(EBannerKind::PLAY);
  EXPECT_EQ(w.backend->calls, (std::vector<std::string>{"show banner", "hide banner", "show banner", "hide banner"}));
}

TEST(ADManager, TheOtherRequestsGoStraightToTheBackend) {
  FacadeWorld w;
  w.backend->interstitialLoaded = false;
  w.facade.ShowInterstitialWithReward(EInterstitialKind::CONTINUESTAGE);
  w.facade.ShowInterstitial(EInterstitialKind::WORLDMAP);
  w.facade.ShowReward(ERewardedKind::PLAYSCENE, [] {});
  EXPECT_FALSE(w.facade.IsinterstitialAdLoad(EInterstitialKind::NEXTSTAGE));
  EXPECT_EQ(w.backend->calls,
            (std::vector<std::string>{"interstitial CONTINUESTAGE", "interstitial WORLDMAP", "reward PLAYSCENE"}));
}

// With the live backend and the stand-in's panel: the facade and the ad outlive a scene change,
// and the reward is paid once, when the countdown has run out.
TEST(ADManager, ARewardWatchedAcrossASceneChangeIsPaidOnce) {
  AdWorld w;
  w.package.behaviour.show = sdk::AdMediationBehaviour::Show::Panel;
  engine::GameObject& holder = w.world.CreateObject("ADManager");
  w.world.DontDestroyOnLoad(holder);
  ADManager& facade = holder.AddComponent<ADManager>();
  w.Enter("GameScene");
  w.Settle();
  int paid = 0;
  facade.ShowReward(ERewardedKind::PLAYSCENE, [&] { ++paid; });
  ASSERT_TRUE(w.package.IsShowingAd());
  w.Enter("MainScene");
  w.Frames(static_cast<int>(w.package.behaviour.rewardedSeconds * 60) + 2);
  EXPECT_EQ(paid, 1);
  w.package.CloseShowingAd();
  w.package.CloseShowingAd();
  w.Settle();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(ADManager::GetInstance(), &facade);
}

}  // namespace
}  // namespace game

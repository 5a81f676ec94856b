#include "services/ads/max_container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/attribution_agent.h"
#include "services/ads/ad_unit_settings.h"
#include "services/ads/ad_world.h"

namespace game {
namespace {

using testing::AdWorld;
using testing::kBannerUnit;
using testing::kInterstitialUnit;
using testing::kRewardedUnit;

// A started live backend over the stand-in, with every unit loaded.
struct LiveBackend : AdWorld {
  // Constructed after the AdWorld base and destroyed before it, so the world is there for the
  // backend's whole life.
  MaxContainer backend;

  // With settle false the package has not started yet, so a test can still change how the first
  // loads behave or look at the start-up lines. With true, the loads have finished and their lines
  // are dropped, so later line checks cover just the test's own actions.
  explicit LiveBackend(bool settle = true) {
    backend.Init();
    if (settle) {
      Settle();
      TakeAdLines();
    }
  }
};

TEST(MaxContainer, BeforeThePackageHasStartedEveryShowFailsAsNotLoadedAndAsksForItsKind) {
  LiveBackend live(false);
  // Empties the log of anything Init wrote, because the comparison below is for the complete list
  // of lines.
  live.TakeAdLines();
  live.backend.ShowRewardAd(ERewardedKind::PLAYSCENE, [] { FAIL() << "nothing was shown"; });
  live.backend.ShowInterstitialAd(EInterstitialKind::NEXTSTAGE);
  live.backend.ShowBannerAd(EBannerKind::PLAY);
  // Each refused show gives three lines in this order: the attempt, the not-loaded failure and a
  // new request for the same kind. No frame runs in between, so all of it happens inside the
  // calls.
  EXPECT_EQ(live.TakeAdLines(), (std::vector<std::string>{
                                    "[광고 알림] PLAYSCENE 보상형 광고 재생",
                                    "[광고 알림] PLAYSCENE 보상형 광고 표시 실패 : 광고가 로드되지 않음.",
                                    "[광고 알림] PLAYSCENE 보상형 광고 요청",
                                    "[광고 알림] NEXTSTAGE 전면 광고 재생",
                                    "[광고 알림] NEXTSTAGE 전면 광고 표시 실패 : 광고가 로드되지 않음.",
                                    "[광고 알림] NEXTSTAGE 전면 광고 요청",
                                    "[광고 알림] PLAY 배너 광고 표시",
                                    "[광고 알림] PLAY 배너 광고 표시 실패 : 광고가 로드되지 않음.",
                                    "[광고 알림] PLAY 배너 광고 요청",
                                }));
}

TEST(MaxContainer, OnceStartedItRequestsEveryKindAndOneLoadOfAUnitMarksEveryKindOfItsFormat) {
  LiveBackend live(false);
  live.Frames(1);  // the package reports that it has started
  // The 1 + 3 + 8 = 12 requests are counted per kind, while the package sees 3 loads, because
  // kinds that share a unit share its load. At this point the loads are still running, so no
  // interstitial counts as loaded yet.
  EXPECT_EQ(live.CountLines(" 배너 광고 요청"), 1);
  EXPECT_EQ(live.CountLines(" 전면 광고 요청"), 3);
  EXPECT_EQ(live.CountLines(" 보상형 광고 요청"), 8);
  EXPECT_EQ(live.package.LoadsStarted(), 3) << "one load per unit";
  EXPECT_FALSE(live.backend.IsInterstitialAdLoaded(EInterstitialKind::NEXTSTAGE));
  live.Settle();
  // The three finished loads are logged once per kind, again 1, 3 and 8 lines.
  EXPECT_EQ(live.CountLines(" 배너 광고 로드 완료"), 1);
  EXPECT_EQ(live.CountLines(" 전면 광고 로드 완료"), 3);
  EXPECT_EQ(live.CountLines(" 보상형 광고 로드 완료"), 8);
  for (EInterstitialKind kind : kAllInterstitialKinds) EXPECT_TRUE(live.backend.IsInterstitialAdLoaded(kind));
  for (ERewardedKind kind : kAllRewardedKinds) EXPECT_TRUE(live.backend.IsRewardAdLoaded(kind));
}

TEST(MaxContainer, AWatchedRewardedAdPaysOnceAndItsCloseAsksEveryKindForTheNextAd) {
  LiveBackend live;
  int paid = 0;
  // The callback counts its calls rather than setting a flag, so that a second payment would show.
  live.backend.ShowRewardAd(ERewardedKind::ROULETTE, [&] { ++paid; });
  EXPECT_EQ(live.TakeAdLines(), (std::vector<std::string>{"[광고 알림] ROULETTE 보상형 광고 재생",
                                                          "[광고 알림] ROULETTE 보상형 광고 표시 성공"}));
  EXPECT_EQ(paid, 0) << "the reward waits for the package's reward event";
  live.Frames(1);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(live.CountLines("광고가 시작되는 순간"), 1);
  // One close of the shared unit is logged under all 8 rewarded kinds, and each of them asks for
  // the next ad.
  EXPECT_EQ(live.CountLines(" 보상형 광고 종료"), 8);
  EXPECT_EQ(live.CountLines(" 보상형 광고 요청"), 8);
  // A second reward event of the same showing, and a repeated close, pay nothing more.
  live.package.Rewarded.OnAdReceivedRewardEvent.Invoke(std::string(kRewardedUnit), {}, {});
  live.package.Rewarded.OnAdHiddenEvent.Invoke(std::string(kRewardedUnit), {});
  // Lets the load that followed the close finish; the loaded check at the end depends on it.
  live.Settle();
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(live.backend.IsRewardAdLoaded(ERewardedKind::ROULETTE));
}

TEST(MaxContainer, AnAdClosedBeforeItsEndOrNeverShownPaysNothing) {
  struct Case {
    const char* name;
    sdk::AdMediationBehaviour::Show show;
    bool failLoads;
  };
  // The first case loads and shows an ad that closes without a reward event. In the second no load
  // succeeds, so the show is refused and its callback must not be kept for a later event.
  for (const Case& c : {Case{"closed early", sdk::AdMediationBehaviour::Show::AtOnceClosed, false},
                        Case{"failed to load", sdk::AdMediationBehaviour::Show::AtOnceWatched, true}}) {
    LiveBackend live(false);
    // Set before any frame runs, since the loads begin once the package has started.
    live.package.behaviour.show = c.show;
    live.package.behaviour.failLoads = c.failLoads;
    live.Settle();
    int paid = 0;
    live.backend.ShowRewardAd(ERewardedKind::FAIL, [&] { ++paid; });
    live.Settle();
    // A further close event, raised by hand after everything has settled, must not be taken for a
    // completed ad.
    live.package.Rewarded.OnAdHiddenEvent.Invoke(std::string(kRewardedUnit), {});
    live.Settle();
    EXPECT_EQ(paid, 0) << c.name;
  }
}

// The package keeps a shown unit's kinds marked loaded while their next load runs; showing again
// in that time would report success for an ad that cannot show.
TEST(MaxContainer, AShownAdIsUsedUpUntilItsUnitHasLoadedAgain) {
  LiveBackend live;
  // A one-second load leaves a window in which the unit is used up and its next ad is not ready.
  // Without the delay the test could miss that state.
  live.package.behaviour.loadDelaySeconds = 1.f;
  live.backend.ShowInterstitialAd(EInterstitialKind::NEXTSTAGE);
  // Checked before any frame passes: the show itself clears the loaded mark, and does so for all
  // interstitial kinds because they share the unit.
  for (EInterstitialKind kind : kAllInterstitialKinds) EXPECT_FALSE(live.backend.IsInterstitialAdLoaded(kind));
  live.Frames(1);
  live.TakeAdLines();
  // Asks for a different kind than the one just shown, which proves that the used-up state belongs
  // to the unit and not to a single kind.
  live.backend.ShowInterstitialAd(EInterstitialKind::CONTINUESTAGE);
  EXPECT_EQ(live.TakeAdLines(), (std::vector<std::string>{
                                    "[광고 알림] CONTINUESTAGE 전면 광고 재생",
                                    "[광고 알림] CONTINUESTAGE 전면 광고 표시 실패 : 광고가 로드되지 않음.",
                                    "[광고 알림] CONTINUESTAGE 전면 광고 요청",
                                }));
  // At 60 frames a second, 70 frames are about 1.17 s, just past the one-second load.
  live.Frames(70);
  EXPECT_TRUE(live.backend.IsInterstitialAdLoaded(EInterstitialKind::CONTINUESTAGE));
}

TEST(MaxContainer, AClickOnARewardedAdMarksEveryRewardedKindNotLoaded) {
  LiveBackend live;
  // The click is raised without a show, so the cleared marks come from the click event alone and
  // not from an ad being used up.
  live.package.Rewarded.OnAdClickedEvent.Invoke(std::string(kRewardedUnit), {});
  EXPECT_EQ(live.CountLines("클릭한 순간"), 8);
  for (ERewardedKind kind : kAllRewardedKinds) EXPECT_FALSE(live.backend.IsRewardAdLoaded(kind));
}

TEST(MaxContainer, AFailedLoadIsRetriedOnlyWhenItsKindIsAskedToShow) {
  LiveBackend live(false);
  live.package.behaviour.failLoads = true;
  live.Settle();
  EXPECT_EQ(live.CountLines(" 보상형 광고 로드 실패 : No fill"), 8);
  // Taken after the failures have settled, as the base for both later comparisons.
  const int loads = live.package.LoadsStarted();
  // 600 frames are ten seconds of game time, in which the load count must not move.
  live.Frames(600);
  EXPECT_EQ(live.package.LoadsStarted(), loads) << "nothing retries by itself";
  live.package.behaviour.failLoads = false;
  live.backend.ShowRewardAd(ERewardedKind::BUYITEM, [] {});
  // Read before another frame runs: the refused show starts exactly one new load within the call
  // itself.
  EXPECT_EQ(live.package.LoadsStarted(), loads + 1);
  live.Settle();
  EXPECT_TRUE(live.backend.IsRewardAdLoaded(ERewardedKind::BUYITEM));
}

TEST(MaxContainer, BannerShowAndHideFollowTheLoadAndHideNeverRequests) {
  LiveBackend live(false);
  // Hiding before the load logs the attempt and the failure but no request line, unlike a show,
  // which would ask for an ad.
  live.backend.HideBannerAd(EBannerKind::PLAY);
  EXPECT_EQ(live.TakeAdLines(),
            (std::vector<std::string>{"[광고 알림] PLAY 배너 광고 숨김",
                                      "[광고 알림] PLAY 배너 광고 숨김 실패 : 광고가 로드되지 않음."}));
  live.Settle();
  live.TakeAdLines();
  live.backend.ShowBannerAd(EBannerKind::PLAY);
  // The banner appears and disappears within the calls, so no frame is needed between them.
  EXPECT_TRUE(live.package.IsBannerShown(kBannerUnit));
  live.backend.HideBannerAd(EBannerKind::PLAY);
  EXPECT_FALSE(live.package.IsBannerShown(kBannerUnit));
  EXPECT_EQ(live.TakeAdLines(), (std::vector<std::string>{
                                    "[광고 알림] PLAY 배너 광고 표시",
                                    "[광고 알림] PLAY 배너 광고 표시 성공",
                                    "[광고 알림] PLAY 배너 광고 숨김",
                                    "[광고 알림] PLAY 배너 광고 숨김 성공",
                                }));
}

TEST(MaxContainer, EveryPaidImpressionIsReportedOnceWithItsPlatformAndCurrency) {
  // The agent is one shared instance, so reports left by an earlier test would spoil the count.
  // The reset at the end does the same for the tests that follow.
  sdk::AttributionAgent::Instance().Reset();
  LiveBackend live;
  live.backend.ShowBannerAd(EBannerKind::PLAY);
  live.backend.ShowInterstitialAd(EInterstitialKind::NEXTSTAGE);
  // A frame passes after each full-screen ad, so the interstitial is dealt with before the
  // rewarded ad is asked for.
  live.Frames(1);
  live.backend.ShowRewardAd(ERewardedKind::WORLDMAP, [] {});
  live.Frames(1);
  const auto& reports = sdk::AttributionAgent::Instance().RevenueReports();
  // Stops the test on a wrong count, because the loop indexes the three expected units by report
  // position and would read past them if there were more.
  ASSERT_EQ(reports.size(), 3u);
  // Listed in the order of the shows above, so the loop also checks the order of the reports.
  const std::vector<std::string_view> units{kBannerUnit, kInterstitialUnit, kRewardedUnit};
  for (std::size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(reports[i].adUnit, units[i]);
    EXPECT_EQ(reports[i].platform, "LocalMediation");
    EXPECT_EQ(reports[i].currency, "USD");
    EXPECT_EQ(reports[i].network, sdk::AdMediation::kNetworkName);
    EXPECT_GT(reports[i].revenue, 0.0);
  }
  sdk::AttributionAgent::Instance().Reset();
}

TEST(MaxContainer, AFormatWithoutAUsableUnitHasNoSlots) {
  // These fixture assets give the rewarded format no usable unit but leave the interstitial one
  // usable, so the test can show that one format's gap does not stop the other.
  AdWorld world(LUMORA_SOURCE_DIR "/tests/fixtures/ads");
  MaxContainer backend;
  backend.Init();
  world.Settle();
  world.TakeAdLines();
  backend.ShowRewardAd(ERewardedKind::CONTINUE, [] {});
  // A kind without a slot fails with its own reason, and no request line follows, since there is
  // no unit to load.
  EXPECT_EQ(world.TakeAdLines(),
            (std::vector<std::string>{
                "[광고 알림] CONTINUE 보상형 광고 재생",
                "[광고 알림] CONTINUE 보상형 광고 표시 실패 : 해당 광고 종류가 리스트에 추가되지 않음.",
            }));
  EXPECT_FALSE(backend.IsRewardAdLoaded(ERewardedKind::CONTINUE));
  EXPECT_TRUE(backend.IsInterstitialAdLoaded(EInterstitialKind::NEXTSTAGE));
}

TEST(AdUnitSettings, AStoredValueIsUsedWhenWellFormedAndNeverLogged) {
  struct Case {
    const char* stored;  // nullptr: absent
    std::string_view expected;
  };
  // A well-formed unit id here has 16 hexadecimal digits. The cases below break the length or the
  // character set, and each then falls back to the default unit.
  const std::string goodUnit = "00000000abcdef12";
  const Case cases[] = {
      {nullptr, kRewardedUnit},
      {goodUnit.c_str(), goodUnit},
      {"00000000abcdef1", kRewardedUnit},   // 15 digits
      {"00000000abcdefgh", kRewardedUnit},  // not hexadecimal
      {"0000000000000'; DROP TABLE x", kRewardedUnit},
  };
  for (const Case& c : cases) {
    AdWorld world;
    if (c.stored) world.store.SetString(AdUnitSettings::kRewardedSetting, c.stored);
    // Malformed in every case, so each pass must log the name of the key setting and take the
    // default key.
    world.store.SetString(AdUnitSettings::kSdkKeySetting, "short");
    const AdUnitSettings settings = AdUnitSettings::Load();
    EXPECT_EQ(settings.rewardedAdUnitId, c.expected) << (c.stored ? c.stored : "(absent)");
    EXPECT_TRUE(AdUnitSettings::IsSdkKey(settings.sdkKey)) << "a malformed key takes the default";
    EXPECT_TRUE(world.log.Contains(AdUnitSettings::kSdkKeySetting));
    for (const std::string& line : world.log.Lines()) {
      // An absent value is a null pointer, which must not be handed to find. A well-formed value
      // is searched for too, since even an accepted id must stay out of the log.
      if (c.stored) {
        EXPECT_EQ(line.find(c.stored), std::string::npos) << line;
      }
      EXPECT_EQ(line.find("short"), std::string::npos) << line;
    }
  }
}

TEST(MaxContainer, NoLineOfAWholeAdRoundShowsTheKeyOrAUnit) {
  LiveBackend live(false);
  live.Settle();
  live.backend.ShowBannerAd(EBannerKind::PLAY);
  live.backend.ShowRewardAd(ERewardedKind::PLAYSCENE, [] {});
  live.backend.ShowInterstitialAd(EInterstitialKind::NEXTSTAGE);
  live.Settle();
  // Loads the settings in the same world to get the very values the backend worked with, defaults
  // included.
  const AdUnitSettings settings = AdUnitSettings::Load();
  // An empty log would let the loop below pass without checking a single line.
  ASSERT_FALSE(live.log.Lines().empty());
  for (const std::string& line : live.log.Lines()) {
    for (const std::string& secret :
         {settings.sdkKey, settings.bannerAdUnitId, settings.interstitialAdUnitId, settings.rewardedAdUnitId}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace game

/*
 * Pins the exact text AdBase logs for its operations and shows that closing an ad leads to a
 * request for the next one. The first test runs a table of calls on a plain AdBase and compares
 * the tagged log lines word for word, so rewording a message means changing its row. The second
 * replaces the two request methods to see that the close hooks reach a backend's overrides.
 */
#include "services/ads/ad_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "services/ads/ad_world.h"

namespace game {
namespace {

// Init and the two loaded queries write nothing, and the two close hooks write a pair of lines,
// the close and then the new request. The remaining rows give one line each.
TEST(AdBase, EveryBaseBodyWritesItsOneLine) {
  struct Case {
    // A call may carry its own check: the loaded queries expect false inside the lambda, since
    // their result is not seen by the loop.
    std::function<void(AdBase&)> call;
    std::vector<std::string> lines;
  };
  using B = EBannerKind;
  using I = EInterstitialKind;
  using R = ERewardedKind;
  // A line holds the tag, the enumerator's name, the ad format and the action; failures add " : "
  // and the reason. The shared reason constants are spelled out in the expected text, so editing a
  // constant fails here too.
  const Case cases[] = {
      {[](AdBase& a) { a.Init(); }, {}},
      {[](AdBase& a) { a.RequestBannerAd(B::PLAY); }, {"[광고 알림] PLAY 배너 광고 요청"}},
      {[](AdBase& a) { a.RequestInterstitialAd(I::NEXTSTAGE); }, {"[광고 알림] NEXTSTAGE 전면 광고 요청"}},
      {[](AdBase& a) { a.RequestRewardAd(R::MISSIONGUID); }, {"[광고 알림] MISSIONGUID 보상형 광고 요청"}},
      {[](AdBase& a) { a.ShowBannerAd(B::PLAY); }, {"[광고 알림] PLAY 배너 광고 표시"}},
      {[](AdBase& a) { a.HideBannerAd(B::PLAY); }, {"[광고 알림] PLAY 배너 광고 숨김"}},
      {[](AdBase& a) { a.ShowInterstitialAd(I::CONTINUESTAGE); }, {"[광고 알림] CONTINUESTAGE 전면 광고 재생"}},
      {[](AdBase& a) { a.ShowRewardAd(R::ROULETTE, [] { FAIL() << "the base never pays"; }); },
       {"[광고 알림] ROULETTE 보상형 광고 재생"}},
      {[](AdBase& a) { a.BannerOnAdLoaded(B::PLAY); }, {"[광고 알림] PLAY 배너 광고 로드 완료"}},
      {[](AdBase& a) { a.InterstitialOnAdLoaded(I::WORLDMAP); }, {"[광고 알림] WORLDMAP 전면 광고 로드 완료"}},
      {[](AdBase& a) { a.RewardOnAdLoaded(R::STARCHEST); }, {"[광고 알림] STARCHEST 보상형 광고 로드 완료"}},
      {[](AdBase& a) { a.BannerOnAdLoadFail(B::PLAY, "No fill"); }, {"[광고 알림] PLAY 배너 광고 로드 실패 : No fill"}},
      {[](AdBase& a) { a.InterstitialOnAdLoadFail(I::NEXTSTAGE, "timeout"); },
       {"[광고 알림] NEXTSTAGE 전면 광고 로드 실패 : timeout"}},
      {[](AdBase& a) { a.RewardOnAdLoadFail(R::FAIL, "No fill"); },
       {"[광고 알림] FAIL 보상형 광고 로드 실패 : No fill"}},
      {[](AdBase& a) { a.InterstitialOnAdClose(I::NEXTSTAGE); },
       {"[광고 알림] NEXTSTAGE 전면 광고 종료", "[광고 알림] NEXTSTAGE 전면 광고 요청"}},
      {[](AdBase& a) { a.RewardOnAdClose(R::BUYITEM); },
       {"[광고 알림] BUYITEM 보상형 광고 종료", "[광고 알림] BUYITEM 보상형 광고 요청"}},
      {[](AdBase& a) { EXPECT_FALSE(a.IsInterstitialAdLoaded(I::NEXTSTAGE)); }, {}},
      {[](AdBase& a) { EXPECT_FALSE(a.IsRewardAdLoaded(R::WORLDMAP)); }, {}},
      {[](AdBase& a) { a.SuccessShowBannerAd(B::PLAY); }, {"[광고 알림] PLAY 배너 광고 표시 성공"}},
      {[](AdBase& a) { a.SuccessHideBannerAd(B::PLAY); }, {"[광고 알림] PLAY 배너 광고 숨김 성공"}},
      {[](AdBase& a) { a.SuccessShowInterstitialAd(I::NEXTSTAGE); }, {"[광고 알림] NEXTSTAGE 전면 광고 표시 성공"}},
      {[](AdBase& a) { a.SuccessShowRewardAd(R::PLAYSCENE); }, {"[광고 알림] PLAYSCENE 보상형 광고 표시 성공"}},
      {[](AdBase& a) { a.FailShowBannerAd(B::PLAY, AdBase::kNoSlotReason); },
       {"[광고 알림] PLAY 배너 광고 표시 실패 : 해당 광고 종류가 리스트에 추가되지 않음."}},
      {[](AdBase& a) { a.FailHideBannerAd(B::PLAY, AdBase::kNotLoadedReason); },
       {"[광고 알림] PLAY 배너 광고 숨김 실패 : 광고가 로드되지 않음."}},
      {[](AdBase& a) { a.FailShowInterstitialAd(I::WORLDMAP, AdBase::kNotLoadedReason); },
       {"[광고 알림] WORLDMAP 전면 광고 표시 실패 : 광고가 로드되지 않음."}},
      {[](AdBase& a) { a.FailShowRewardAd(R::CONTINUE, AdBase::kNoSlotReason); },
       {"[광고 알림] CONTINUE 보상형 광고 표시 실패 : 해당 광고 종류가 리스트에 추가되지 않음."}},
  };
  // One backend serves all rows, so no call may leave state behind that alters a later row's
  // lines.
  AdBase backend;
  for (const Case& c : cases) {
    // A new capture for each row keeps earlier lines out of the comparison.
    engine::LogCapture log;
    c.call(backend);
    // AdLines cuts off the log level and skips untagged lines, so an empty expectation means no
    // tagged line, not an empty log.
    EXPECT_EQ(testing::AdLines(log), c.lines);
  }
}

// The close hooks ask for the next ad through the backend's own request.
TEST(AdBase, CloseHooksRequestThroughTheVirtualOperation) {
  // Only the requests are overridden; the close hooks under test are still the base's. If a hook
  // named AdBase's request explicitly or wrote the request line itself, requests would stay empty.
  struct Recorder : AdBase {
    std::vector<std::string> requests;
    void RequestInterstitialAd(EInterstitialKind kind) override { requests.emplace_back(KindName(kind)); }
    void RequestRewardAd(ERewardedKind kind) override { requests.emplace_back(KindName(kind)); }
  } backend;
  engine::LogCapture log;
  backend.InterstitialOnAdClose(EInterstitialKind::CONTINUESTAGE);
  // FAIL is the enumerator here: gtest's macro of that name takes arguments and expands only
  // before an opening parenthesis.
  backend.RewardOnAdClose(ERewardedKind::FAIL);
  // The kind that closed is the kind asked for again, in the order of the closes.
  EXPECT_EQ(backend.requests, (std::vector<std::string>{"CONTINUESTAGE", "FAIL"}));
}

}  // namespace
}  // namespace game

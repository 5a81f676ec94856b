#pragma once
// The ad backend contract: the start-up, requests, shows and hides the facade forwards, and the
// hooks through which a backend reports its package's events. Every base body writes one ad log
// line and the two close hooks ask for the next ad, so a plain AdBase is a backend that never
// loads anything and only logs.

#include <functional>
#include <string_view>

#include "engine/core/handle.h"
#include "services/ads/ad_kinds.h"

namespace game {

// What a rewarded ad pays; runs at most once, and only when the reward was earned.
using RewardAction = std::function<void()>;

class AdBase : public engine::Trackable {
 public:
  static constexpr std::string_view kLogPrefix = "[광고 알림] ";
  // The reasons a show or hide fails.
  static constexpr std::string_view kNoSlotReason = "해당 광고 종류가 리스트에 추가되지 않음.";
  static constexpr std::string_view kNotLoadedReason = "광고가 로드되지 않음.";

  ~AdBase() override = default;

  virtual void Init() {}
  virtual void RequestBannerAd(EBannerKind kind);
  virtual void RequestInterstitialAd(EInterstitialKind kind);
  virtual void RequestRewardAd(ERewardedKind kind);
  virtual void ShowBannerAd(EBannerKind kind);
  virtual void HideBannerAd(EBannerKind kind);
  virtual void ShowInterstitialAd(EInterstitialKind kind);
  // The base keeps no action: it never shows anything, so it never pays.
  virtual void ShowRewardAd(ERewardedKind kind, RewardAction reward);
  virtual void BannerOnAdLoaded(EBannerKind kind);
  virtual void InterstitialOnAdLoaded(EInterstitialKind kind);
  virtual void RewardOnAdLoaded(ERewardedKind kind);
  virtual void BannerOnAdLoadFail(EBannerKind kind, std::string_view message);
  virtual void InterstitialOnAdLoadFail(EInterstitialKind kind, std::string_view message);
  virtual void RewardOnAdLoadFail(ERewardedKind kind, std::string_view message);
  // Both close hooks ask for the kind's next ad.
  virtual void InterstitialOnAdClose(EInterstitialKind kind);
  virtual void RewardOnAdClose(ERewardedKind kind);
  virtual bool IsInterstitialAdLoaded(EInterstitialKind kind);
  virtual bool IsRewardAdLoaded(ERewardedKind kind);
  virtual void SuccessShowBannerAd(EBannerKind kind);
  virtual void SuccessHideBannerAd(EBannerKind kind);
  virtual void SuccessShowInterstitialAd(EInterstitialKind kind);
  virtual void SuccessShowRewardAd(ERewardedKind kind);
  virtual void FailShowBannerAd(EBannerKind kind, std::string_view reason);
  virtual void FailHideBannerAd(EBannerKind kind, std::string_view reason);
  virtual void FailShowInterstitialAd(EInterstitialKind kind, std::string_view reason);
  virtual void FailShowRewardAd(ERewardedKind kind, std::string_view reason);

 protected:
  // "[광고 알림] " + the kind's name + the suffix (+ the message or reason after a colon suffix).
  static void WriteAdLog(std::string_view kindName, std::string_view suffix, std::string_view detail = {});
};

}  // namespace game

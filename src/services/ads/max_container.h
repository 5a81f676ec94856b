#pragma once
// The live ad backend over the ad-mediation package: one slot per placement kind (every kind of
// a format shares the format's ad unit), the package started with the SDK key, its events wired
// to the contract's hooks once it has started, and a rewarded ad's reward paid at most once.
// Every paid impression's revenue goes to the attribution package.

#include <map>
#include <string>

#include "services/ads/ad_base.h"
#include "services/ads/ad_unit_settings.h"

namespace sdk {
class AdMediation;
struct AdInfo;
}  // namespace sdk

namespace game {

// The slot of one placement kind: its ad unit and whether the package reported it loaded.
struct MaxBannerAdClass {
  explicit MaxBannerAdClass(std::string adKey) : AdKey(std::move(adKey)) {}
  std::string AdKey;
  bool IsLoad = false;
};
struct MaxInterstitialAdClass {
  explicit MaxInterstitialAdClass(std::string adKey) : AdKey(std::move(adKey)) {}
  std::string AdKey;
  bool IsLoad = false;
};
struct MaxRewardAdClass {
  explicit MaxRewardAdClass(std::string adKey) : AdKey(std::move(adKey)) {}
  std::string AdKey;
  bool IsLoad = false;
};

class MaxContainer : public AdBase {
 public:
  static constexpr std::string_view kRevenueCurrency = "USD";

  // Fills the slots from the settings, and starts the package with the SDK key; the package's
  // events are wired when it reports that it has started.
  void Init() override;
  void RequestBannerAd(EBannerKind kind) override;
  void RequestInterstitialAd(EInterstitialKind kind) override;
  void RequestRewardAd(ERewardedKind kind) override;
  void ShowBannerAd(EBannerKind kind) override;
  void HideBannerAd(EBannerKind kind) override;
  void ShowInterstitialAd(EInterstitialKind kind) override;
  void ShowRewardAd(ERewardedKind kind, RewardAction action) override;
  bool IsInterstitialAdLoaded(EInterstitialKind kind) override;
  bool IsRewardAdLoaded(ERewardedKind kind) override;

  void SetReward(RewardAction action) { reward = std::move(action); }

 private:
  // The start-up continuation: the per-kind and per-format handlers, then a request per kind.
  void OnSdkInitialized();
  void WireBanners();
  void WireInterstitials();
  void WireRewarded();
  void RunReward();
  void ReportRevenue(const sdk::AdInfo& info) const;

  std::map<EBannerKind, MaxBannerAdClass> bannerAdList;
  std::map<EInterstitialKind, MaxInterstitialAdClass> interstitialAdList;
  std::map<ERewardedKind, MaxRewardAdClass> rewardAdList;
  RewardAction reward;

  AdUnitSettings settings_;
  sdk::AdMediation* package_ = nullptr;
  bool started_ = false;
  bool wired_ = false;
};

}  // namespace game

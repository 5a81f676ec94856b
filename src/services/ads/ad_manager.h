#pragma once
// The ad facade: game code asks for banners, interstitials and rewarded ads only here, and the
// facade forwards each request to its one backend. Its own rule is the cycle interstitial on the
// way to the next stage: only after more than 120 s of play since the last one and only after
// stage 15. Play time counts the frames of the play scene while no clear, fail, continue or
// pause popup has switched the count off and the application is not paused.

#include <array>
#include <memory>
#include <string_view>

#include "foundation/singleton.h"
#include "services/ads/ad_base.h"

namespace game {

class ADManager : public Singleton<ADManager> {
 public:
  static constexpr std::string_view kPlaySceneName = "GameScene";

  // With the live backend.
  ADManager();
  explicit ADManager(std::unique_ptr<AdBase> backend);

  void ShowBanner(EBannerKind kind);
  // Only the first hide after a show reaches the backend: the hosts outside the play scene ask
  // for it every frame.
  void HideBanner(EBannerKind kind);
  void ShowCycleInterstitial();
  void ShowInterstitial(EInterstitialKind kind);
  // Without the cycle rule's conditions.
  void ShowInterstitialWithReward(EInterstitialKind kind);
  // The reward runs at most once, and only when the ad was watched to its reward.
  void ShowReward(ERewardedKind kind, RewardAction reward);
  bool IsinterstitialAdLoad(EInterstitialKind kind);
  // Whether the kind's rewarded ad could show now; a reward button waits on it.
  bool IsRewardAdLoad(ERewardedKind kind);
  void SetInterstitialTimer(bool isOn) { isInterstitialTimer = isOn; }

  bool IsInterstitialTimerOn() const { return isInterstitialTimer; }
  double InterstitialTimer() const { return interstitialTimer; }
  AdBase& Backend() { return *adBase; }

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override { isApplicationPaused = paused; }

 private:
  std::unique_ptr<AdBase> adBase;
  bool isInterstitialTimer = false;
  double interstitialTimer = 0.0;
  double interstitialCycle = 120.0;
  int interstitialStage = 15;
  bool isApplicationPaused = false;
  // Per banner kind: shown since its last hide.
  std::array<bool, 1> bannerShown{};
};

}  // namespace game

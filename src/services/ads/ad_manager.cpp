#include "services/ads/ad_manager.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/play_state.h"
#include "services/ads/max_container.h"

namespace game {

ADManager::ADManager() : ADManager(std::make_unique<MaxContainer>()) {}

ADManager::ADManager(std::unique_ptr<AdBase> backend) : adBase(std::move(backend)) {}

void ADManager::Start() {
  adBase->Init();
  world().AddActiveSceneChangedListener(
      *this, [this](const engine::Scene& scene) { isInterstitialTimer = scene.Name() == kPlaySceneName; });
  // The facade may itself start inside the play scene, after that scene's notice went out.
  isInterstitialTimer = world().ActiveScene().Name() == kPlaySceneName;
}

void ADManager::Update() {
  if (!isInterstitialTimer || isApplicationPaused) return;
  // The frame's own time, not the clock's: a clock set back or forward, or a long stall, adds
  // no more than the frame the game really played.
  const engine::TimeState& time = world().time();
  interstitialTimer += std::min(time.unscaledDeltaTime, time.maximumDeltaTime);
}

void ADManager::ShowBanner(EBannerKind kind) {
  bannerShown.at(static_cast<std::size_t>(kind)) = true;
  adBase->ShowBannerAd(kind);
}

void ADManager::HideBanner(EBannerKind kind) {
  bool& shown = bannerShown.at(static_cast<std::size_t>(kind));
  if (!shown) return;
  shown = false;
  adBase->HideBannerAd(kind);
}

void ADManager::ShowCycleInterstitial() {
  // More than the cycle: play time within the frame slack of it counts as exactly the cycle.
  if (interstitialTimer <= interstitialCycle + engine::kTimeSlack) return;
  if (!adBase->IsInterstitialAdLoaded(EInterstitialKind::NEXTSTAGE)) return;
  // Still the number of the stage just cleared: the next-stage button asks before it advances it.
  if (PlayState::Of(world()).StageNumber <= interstitialStage) return;
  adBase->ShowInterstitialAd(EInterstitialKind::NEXTSTAGE);
  interstitialTimer = 0.0;
}

void ADManager::ShowInterstitial(EInterstitialKind kind) {
  adBase->ShowInterstitialAd(kind);
}

void ADManager::ShowInterstitialWithReward(EInterstitialKind kind) {
  adBase->ShowInterstitialAd(kind);
}

void ADManager::ShowReward(ERewardedKind kind, RewardAction reward) {
  adBase->ShowRewardAd(kind, std::move(reward));
}

bool ADManager::IsinterstitialAdLoad(EInterstitialKind kind) {
  return adBase->IsInterstitialAdLoaded(kind);
}

bool ADManager::IsRewardAdLoad(ERewardedKind kind) {
  return adBase->IsRewardAdLoaded(kind);
}

}  // namespace game

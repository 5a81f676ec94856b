/*
 * Shows a rewarded ad at once or after a bounded wait. Ask ties the reward to the life of its
 * asker, then gives it either to the ad facade or to WaitThenShow, which checks the load once per
 * frame. The reward is moved down just one of these two paths, so a single request cannot pay
 * through both.
 */
#include "services/ads/rewarded_ad_request.h"

#include <string>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/ads/ad_manager.h"
#include "services/ads/reward_popup_host.h"

namespace game {
namespace {

engine::Routine WaitThenShow(ERewardedKind kind, RewardAction reward, engine::Handle<engine::Component> popup) {
  // Looked up again at each use, because the popup may be destroyed while the routine is
  // suspended.
  auto waitPopup = [&popup]() -> RewardWaitPopup* {
    return popup ? dynamic_cast<RewardWaitPopup*>(popup.Get()) : nullptr;
  };
  float waited = 0.f;
  // The slack ends the wait when rounded frame times add up to a hair under the limit, instead of
  // running one more frame.
  while (waited + static_cast<float>(engine::kTimeSlack) < RewardedAdRequest::kLoadWaitSeconds) {
    co_await engine::NextFrame{};
    waited += engine::Time::DeltaTime();
    ADManager* ads = ADManager::GetInstance();
    // Leaves the loop for the failure step below, so the popup is not left waiting for an ad that
    // cannot come.
    if (!ads) break;
    if (ads->IsRewardAdLoad(kind)) {
      if (RewardWaitPopup* shown = waitPopup()) shown->CloseWaitPopup();
      ads->ShowReward(kind, std::move(reward));
      co_return;
    }
  }
  if (RewardWaitPopup* shown = waitPopup()) shown->LoadFail();
}

}  // namespace

engine::RoutineHandle RewardedAdRequest::Ask(engine::Component& asker, RewardAsker& asking, ERewardedKind kind,
                                             RewardAction reward) {
  ADManager* ads = ADManager::GetInstance();
  if (!ads) {
    engine::Log::Warning("RewardedAdRequest: there is no ad facade; " + std::string(KindName(kind)) +
                         " shows no ad and pays nothing");
    return {};
  }
  RewardAction guarded = [owner = engine::Handle<engine::Component>(&asker), reward = std::move(reward)] {
    if (owner && reward) reward();
  };
  // Asked also when not loaded: that is what asks for the load again after a failed one.
  const bool loaded = ads->IsRewardAdLoad(kind);
  // When the ad is not loaded the facade gets an empty action, which keeps the guarded reward
  // whole for the wait below.
  ads->ShowReward(kind, loaded ? std::move(guarded) : RewardAction{});
  if (loaded) return {};
  RewardPopupHost* host = RewardPopupHost::FindOrNull();
  RewardWaitPopup* popup = host ? host->CallRewardLoadingPop(asking) : nullptr;
  // The wait runs even when no popup opened; its popup steps are then skipped.
  return asker.StartCoroutine(
      WaitThenShow(kind, std::move(guarded),
                   engine::Handle<engine::Component>(popup ? RewardPopupHost::ComponentOf(*popup) : nullptr)));
}

}  // namespace game

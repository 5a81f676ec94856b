#pragma once
// A rewarded ad asked for by a screen. A loaded ad shows at once. Otherwise the facade is asked
// anyway (which asks for the ad's load again), the popup host opens the wait popup, and the
// asker waits frame by frame, at most kLoadWaitSeconds of frame time: a load that comes in time
// closes the wait popup and shows the ad; one that does not puts the popup in its failure state.
// The reward runs at most once, only when the ad was watched to its reward, and never after the
// asker is gone.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "services/ads/ad_base.h"

namespace game {

class RewardAsker;

class RewardedAdRequest {
 public:
  static constexpr float kLoadWaitSeconds = 5.f;

  // The wait belongs to `asker`'s routines (stopping them ends it); `asking` is the same screen
  // as the wait popup sees it. Returns the wait, or an empty handle when nothing waits.
  static engine::RoutineHandle Ask(engine::Component& asker, RewardAsker& asking, ERewardedKind kind,
                                   RewardAction reward);
};

}  // namespace game

#pragma once
// What the rewarded-ad pieces need of the screens above them. The scene's popup host (the
// component on the object "PopupManager") implements `RewardPopupHost`; the wait popup it opens
// implements `RewardWaitPopup`; a screen that asks for a rewarded ad and may wait for it is a
// `RewardAsker`.

#include <string_view>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

// A screen waiting for its rewarded ad to load.
class RewardAsker {
 public:
  virtual ~RewardAsker() = default;
  // The wait popup's cancel: the wait ends and no ad shows.
  virtual void CancelReward() = 0;
  // The wait popup has closed.
  virtual void CloseRewardPopup() = 0;
};

// The popup shown while an asker's ad loads.
class RewardWaitPopup {
 public:
  virtual ~RewardWaitPopup() = default;
  // The ad did not come: the popup says so and can be closed.
  virtual void LoadFail() = 0;
  // The ad came: the popup goes before the ad shows.
  virtual void CloseWaitPopup() = 0;
};

class RewardPopupHost {
 public:
  static constexpr std::string_view kObjectName = "PopupManager";

  virtual ~RewardPopupHost() = default;
  // The coins-gained popup for coins already added; nullptr when none opened.
  virtual engine::GameObject* GetCoin(int value) = 0;
  // A continue paid by a rewarded ad: the open continue offer grants it.
  virtual void RewardContinueStage() = 0;
  // The wait popup for an asker whose ad has not loaded; nullptr when none could open.
  virtual RewardWaitPopup* CallRewardLoadingPop(RewardAsker& asker) = 0;

  // The host on the object "PopupManager" of the loaded scenes, or nullptr.
  static RewardPopupHost* FindOrNull();
  // The component behind a host, wait popup or asker, for a handle that knows when it is gone.
  template <class T>
  static engine::Component* ComponentOf(T& part) {
    return dynamic_cast<engine::Component*>(&part);
  }
};

}  // namespace game

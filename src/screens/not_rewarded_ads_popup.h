#pragma once
// The wait popup of a rewarded ad that has not loaded yet: while it waits only its cancel button
// works (the back key does nothing); once the load has failed it shows a close button and the
// texts of the terms "NoReward_0" and "NoReward_1", and the back key closes it.

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "screens/popup_setting.h"
#include "services/ads/reward_popup_host.h"

namespace game {

class LocalizedText;

class NotRewardedAdsPopup : public PopupSetting, public RewardWaitPopup {
 public:
  engine::Handle<LocalizedText> localize_0;
  engine::Handle<LocalizedText> localize_1;
  // Hidden until the load has failed.
  engine::Handle<engine::GameObject> CloseButton;

  // The screen that asked and waits; none is ignored.
  void SetRequestAdsButton(RewardAsker* asker);
  bool IsLoaded() const { return isLoaded; }

  void LoadFail() override;
  void CloseWaitPopup() override { OffPopupSetting(); }
  // The cancel button: the asker stops waiting, then the popup closes.
  void CancelShowReward();

  void PressedBackKey() override;
  void OnPopupSetting() override;
  void OffPopupSetting() override;
  void OnButtonClick() override;

  void Awake() override;

 private:
  RewardAsker* Asker() const;

  bool isLoaded = false;
  bool closed = false;
  engine::Handle<engine::Component> requestAdsButton;
};

}  // namespace game

#pragma once
// A popup that gives three of each of the four boosters the moment it opens; the back key and
// its buttons do nothing while it is on top.

#include "screens/popup_setting.h"

namespace game {

class RewardItemPop : public PopupSetting {
 public:
  static constexpr int kBoostersGiven = 3;

  void PressedBackKey() override {}
  void OnPopupSetting() override;
  void OffPopupSetting() override {}
  void OnButtonClick() override {}

  void Awake() override { OnPopupSetting(); }
};

}  // namespace game

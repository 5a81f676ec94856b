#pragma once
// The small banners of play: extra moves (its animation adds the moves one by one), five moves
// left, shuffle and combo. None of them takes the back key.

#include <string>

#include "screens/popup_setting.h"

namespace game {

class MovePlusPopup : public PopupSetting {
 public:
  // The clip of each added move.
  std::string getMoveSound = "GetStarInPlay";

  void PressedBackKey() override {}
  // Called by its opening animation.
  void OnPopupSetting() override;
  // The end of its animation: the out-of-moves check may run again; the banner goes.
  void OffPopupSetting() override;
  void OnButtonClick() override {}
  // Called by the banner's animation once per move it adds.
  void StageMovePlus();

  void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// Five moves left; it stands under the canvas, not on the popup stack.
class MoveWarringPopup : public PopupSetting {
 public:
  void PressedBackKey() override {}
  // Called by its opening animation.
  void OnPopupSetting() override;
  void OffPopupSetting() override {}
  void OnButtonClick() override {}

  void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

class ShufflePopup : public PopupSetting {
 public:
  void PressedBackKey() override {}
  void OnPopupSetting() override {}
  void OffPopupSetting() override { FireOffOrDestroy(); }
  void OnButtonClick() override;

  void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// Nice, perfect or fantastic; it stands under the canvas and its animation removes it.
class ComboPopup : public PopupSetting {
 public:
  void PressedBackKey() override {}
  void OnPopupSetting() override {}
  void OffPopupSetting() override {}
  void OnButtonClick() override;
};

}  // namespace game

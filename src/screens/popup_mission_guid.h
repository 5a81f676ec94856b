#pragma once
// The stage-goal popup that opens after the curtain: an icon and "X count" for every mission
// of the stage. It holds taps back while it is up and counts as a running animation until its
// closing has played, so the turn loop waits for it; a tap anywhere closes it.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/popup_setting.h"

namespace game {

class PopupMissionGuid : public PopupSetting {
 public:
  std::vector<engine::Handle<engine::Image>> mImages;
  std::vector<engine::Handle<engine::Text>> mTexts;
  // The extra-moves advertisement button.
  engine::Handle<engine::GameObject> adsButton;
  // The screen has been tapped once.
  bool isTouchable = false;

  void PressedBackKey() override;
  void OnPopupSetting() override;
  void OffPopupSetting() override;
  void OnButtonClick() override {}

  // A tap anywhere on the popup; only the first one counts.
  void OnClickScreen();
  // The extra-moves advertisement: once watched, the moves come as the popup closes.
  void ShowAD();
  // Animation hooks: the opening begins, the popup has closed, and after closing the stage's
  // tutorial (or the in-play offer) takes over.
  void StartAnimation();
  void EndAnimation();
  void SerchTutorial();

  // The set-up runs when the popup is first shown, not when it is created hidden.
  void Start() override;
  void OnDestroy() override;
  void OnAnimationEvent(const engine::AnimationEvent& event) override;

 private:
  bool countsAsAnimation_ = false;
};

}  // namespace game

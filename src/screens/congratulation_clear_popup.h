#pragma once
// The mission-complete overlay of a cleared stage. While it stands the back key is held; at the
// moment its animation starts the ceremony the end bonus begins and may be skipped once with a
// tap on the screen. The clear result ends it.

#include "engine/core/handle.h"
#include "engine/ui/event_handlers.h"
#include "screens/popup_setting.h"

namespace game {

class CongratulationClearPopup : public PopupSetting {
 public:
  bool isSkipAble = false;
  bool isSkipButtonTouch = false;

  void PressedBackKey() override {}
  void OnPopupSetting() override;
  // The clear result has opened: the end animation removes the overlay.
  void OffPopupSetting() override;
  void OnButtonClick() override;

  // Animation hooks.
  void OnSfxFirePlay();
  void OnBraboPlay();
  // The end bonus begins: the skip is allowed, its text shows, and the loop goes to a new wait
  // state, which leads on to the bonus.
  void StartCeremony();
  // A tap on the screen: skips the end bonus, once, and only after the ceremony has started.
  void TouchSkipScreen();

  void Awake() override { OnPopupSetting(); }
  void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// The overlay's press target: a press anywhere on it is the skip.
class SkipConnecter : public engine::Component, public engine::PointerDownHandler {
 public:
  engine::Handle<CongratulationClearPopup> clearPopup;

  void OnPointerDown(const engine::PointerEventData& event) override;
};

}  // namespace game

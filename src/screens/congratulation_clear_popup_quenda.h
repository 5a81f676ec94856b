#pragma once
// A second mission-complete overlay with an island scene behind the result; no flow of the game
// opens it (only the host's OnCongratulationClear_2, which nothing calls). It makes the clear
// result under itself, shows it when its animation asks, and on closing plays the island's and the
// sky's clear animations.

#include "engine/animation/animator.h"
#include "engine/core/handle.h"
#include "screens/popup_setting.h"

namespace game {

class CongratulationClearPopup_Quenda : public PopupSetting {
 public:
  engine::Handle<engine::Animator> GameClearAnimator;
  engine::Handle<engine::Animator> IsLandAnimator;
  int stars = 1;
  float fillamount = 0.f;
  bool isFirst = false;

  void Setting(int Star, float Fillamount, bool First);
  // Its animation: the result shows, the top interface and the main camera hide.
  void CallGameClearPopup();
  void OnSfxFirePlay();
  void OnBraboPlay() {}

  void PressedBackKey() override {}
  void OnPopupSetting() override;
  void OffPopupSetting() override;
  void OnButtonClick() override;

  void Awake() override { OnPopupSetting(); }
  void OnAnimationEvent(const engine::AnimationEvent& event) override;

 private:
  engine::Handle<engine::GameObject> result_;
};

// The island's sky: its clear animation.
class AddAnimation : public engine::Component {
 public:
  engine::Handle<engine::Animator> SkyAnimator;
  void SkyAnimationStart();
};

}  // namespace game

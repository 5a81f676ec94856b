#pragma once
// The continue offer of a stage out of moves: the first offer for a rewarded advertisement, the
// later ones for coins with specials on top (700 with a bomb, then 900 with a bomb and a
// rainbow). An accepted offer hands the continue to the stage rules once it has closed; declining
// it, also with the back key, opens the fail result at once.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "screens/popup_setting.h"

namespace game {

class BuyToRemainMovePopup : public PopupSetting {
 public:
  // What a continue gives: 0 the extra moves, 1 a bomb, 2 a rainbow.
  std::vector<engine::Handle<engine::GameObject>> itemList;
  std::vector<engine::Handle<engine::Text>> payGold;
  engine::Handle<engine::GameObject> continueButton;
  // The continue-for-an-ad buttons (rewarded-ad buttons of the continue kind).
  std::vector<engine::Handle<engine::GameObject>> rewardContinueButtons;
  int ContinueCount = 0;
  bool isBuyMove = false;
  bool isrewardContinue = false;

  // The offer for the continues made so far in the stage; the host calls it right after
  // creating the popup.
  void WhatCountToContinue(int Count);
  // The coin button.
  void OnClickContinueStage();
  // The ad button: asks for the continue's rewarded ad; only its reward grants the continue.
  void ShowAd();
  void OnClickShopButton();
  // The end of the closing animation: the continue paid or advertised goes to the stage rules.
  void ContinueCheck();
  // The continue's rewarded ad has paid (through the host's RewardContinueStage).
  void RewardContinue();
  // Closing has begun: no button acts any more.
  bool IsClosing() const { return closing_; }

  void PressedBackKey() override { OffPopupSetting(); }
  void OnPopupSetting() override;
  void OffPopupSetting() override;
  void OnButtonClick() override;

  void Awake() override;
  void Start() override;
  void OnAnimationEvent(const engine::AnimationEvent& event) override;

 private:
  bool closing_ = false;
  bool checked_ = false;
};

}  // namespace game

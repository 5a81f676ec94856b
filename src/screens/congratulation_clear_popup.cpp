/*
 * Drives the clear overlay from its animation's events. Its setup marks the stage clear in the
 * host, the StartCeremony event opens the skip and puts the logic loop into a wait state, and a
 * press passed on by SkipConnecter asks the stage manager to skip the bonus. Two flags keep the
 * order: isSkipAble has to be set by the ceremony first, and isSkipButtonTouch then lets a single
 * press through.
 */
#include "screens/congratulation_clear_popup.h"

#include <memory>

#include "engine/animation/animator.h"
#include "foundation/sound_manager.h"
#include "screens/popup_manager.h"
#include "turn/logic_manager.h"
#include "turn/logic_states.h"
#include "turn/stage_manager.h"

namespace game {

void CongratulationClearPopup::OnPopupSetting() {
  isSkipButtonTouch = false;
  if (PopupManager* host = ParentHostOrNull()) host->SetIsStageClear(true);
}

void CongratulationClearPopup::OffPopupSetting() {
  engine::Animator* animator = gameObject().GetComponent<engine::Animator>();
  // Without a controller no end animation can play, so the object is destroyed directly.
  if (animator && animator->HasController()) {
    animator->SetTrigger("End");
  } else {
    world().Destroy(&gameObject());
  }
}

void CongratulationClearPopup::OnButtonClick() {
  PlaySound("ButtonPush");
}

void CongratulationClearPopup::OnSfxFirePlay() {
  PlaySound("ClearFirework");
}

void CongratulationClearPopup::OnBraboPlay() {
  PlaySound("ClearBravo");
  PlaySound("ClearStar");
}

void CongratulationClearPopup::StartCeremony() {
  isSkipAble = true;
  StageManager* stage = StageManager::GetInstance();
  if (stage) {
    // The stage carries a skip flag of its own beside the popup's; both are set before the loop
    // changes state.
    stage->IsSkipAble = true;
    stage->SetSkipText(true);
  }
  if (LogicManager* loop = LogicManager::GetInstance()) {
    loop->ChangeLogicState(std::make_unique<LogicStates::WaitUserInputLogic>());
  }
}

void CongratulationClearPopup::TouchSkipScreen() {
  if (!isSkipAble || isSkipButtonTouch) return;
  if (StageManager* stage = StageManager::GetInstance()) stage->SkipClearBomb();
  isSkipButtonTouch = true;
}

void CongratulationClearPopup::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "OnSfxFirePlay") OnSfxFirePlay();
  if (event.functionName == "OnBraboPlay") OnBraboPlay();
  if (event.functionName == "StartCeremony") StartCeremony();
  PopupSetting::OnAnimationEvent(event);
}

void SkipConnecter::OnPointerDown(const engine::PointerEventData& /*event*/) {
  if (CongratulationClearPopup* popup = clearPopup.Get()) popup->TouchSkipScreen();
}

}  // namespace game

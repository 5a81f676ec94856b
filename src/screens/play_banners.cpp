/*
 * Animation events drive these banners: each handler matches the event's function name to a
 * method, then passes the event on to PopupSetting, even after a method has asked for the banner's
 * destruction.
 */
#include "screens/play_banners.h"

#include "engine/core/world.h"
#include "foundation/sound_manager.h"
#include "turn/stage_manager.h"

namespace game {

void MovePlusPopup::OnPopupSetting() {
  PlaySound("GetFiveCount");
}

// One call adds one step, so the number of "StageMovePlus" events in the animation decides how
// often AddPreMoveCount runs.
void MovePlusPopup::StageMovePlus() {
  PlaySound(getMoveSound);
  if (StageManager* stage = StageManager::GetInstance()) stage->AddPreMoveCount();
}

void MovePlusPopup::OffPopupSetting() {
  // Cleared before the banner goes; an animation without its "OffPopupSetting" event would leave
  // both the flag and the banner standing.
  if (StageManager* stage = StageManager::GetInstance()) stage->IsAddMoveCount = false;
  world().Destroy(&gameObject());
}

void MovePlusPopup::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "OnPopupSetting") OnPopupSetting();
  if (event.functionName == "StageMovePlus") StageMovePlus();
  if (event.functionName == "OffPopupSetting") OffPopupSetting();
  PopupSetting::OnAnimationEvent(event);
}

void MoveWarringPopup::OnPopupSetting() {
  PlaySound("ShowFiveCount");
}

void MoveWarringPopup::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "OnPopupSetting") OnPopupSetting();
  PopupSetting::OnAnimationEvent(event);
}

void ShufflePopup::OnButtonClick() {
  PlaySound("ButtonPush");
}

void ComboPopup::OnButtonClick() {
  PlaySound("ButtonPush");
}

void ShufflePopup::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "OffPopupSetting") OffPopupSetting();
  PopupSetting::OnAnimationEvent(event);
}

}  // namespace game

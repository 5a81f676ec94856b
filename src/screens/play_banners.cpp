#include "screens/play_banners.h"

#include "engine/core/world.h"
#include "turn/stage_manager.h"

namespace game {

void MovePlusPopup::StageMovePlus() {
  if (StageManager* stage = StageManager::GetInstance()) stage->AddPreMoveCount();
}

void MovePlusPopup::OffPopupSetting() {
  if (StageManager* stage = StageManager::GetInstance()) stage->IsAddMoveCount = false;
  world().Destroy(&gameObject());
}

void MovePlusPopup::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "StageMovePlus") StageMovePlus();
  if (event.functionName == "OffPopupSetting") OffPopupSetting();
  PopupSetting::OnAnimationEvent(event);
}

void ShufflePopup::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "OffPopupSetting") OffPopupSetting();
  PopupSetting::OnAnimationEvent(event);
}

}  // namespace game

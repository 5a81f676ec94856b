/*
 * A click released over this object reports TOUCH to the tutorial; without a StageManager it is
 * ignored.
 */
#include "turn/tutorial_back_ground.h"

#include "turn/stage_manager.h"

namespace game {

void TutorialBackGround::OnMouseUpAsButton() {
  if (StageManager* stage = StageManager::GetInstance()) stage->TutorialConditionClear(ETutorialCondition::TOUCH);
}

}  // namespace game

// The stage manager as the gate between the board and the in-stage tutorial: whether the stage
// has one, whether a tap or a swap is the move the chapter asks for, and the reports that end
// chapters.

#include "blocks/block_manager.h"
#include "foundation/data_container.h"
#include "foundation/play_state.h"
#include "turn/stage_manager.h"
#include "turn/tutorial_controller.h"

namespace game {

bool StageManager::TutorialCheck() const {
  const TutorialController* tutorial = tutorialController.Get();
  if (!tutorial) return false;
  const DataContainer* data = DataContainer::GetInstance();
  if (data && data->GetTutorialNumber(PlayState::Of(world()).StageNumber) == -1) return false;
  // A stage whose tutorial could not be read (a missing file, no chapters) plays without it.
  return !tutorial->Chapters().empty();
}

void StageManager::TutorialStart() {
  if (!TutorialCheck()) return;
  tutorialController->TutorialStart();
}

void StageManager::TutorialEnd() {
  TutorialController* tutorial = tutorialController.Get();
  if (!tutorial) return;
  tutorial->Exit();
  tutorial->EndTutorial();
}

void StageManager::SetHandStatusExternal(bool visible) {
  if (IsTutorialActive()) tutorialController->SetHandStatusExternal(visible);
}

bool StageManager::IsTutorialActive() const {
  const TutorialController* tutorial = tutorialController.Get();
  return tutorial && tutorial->gameObject().ActiveInHierarchy();
}

void StageManager::TutorialConditionClear(ETutorialCondition condition) {
  if (TutorialController* tutorial = tutorialController.Get()) tutorial->ConditionClear(condition);
}

void StageManager::TutorialBackgroundTouch() {
  TutorialConditionClear(ETutorialCondition::TOUCH);
}

bool StageManager::TutorialConditionCheck() const {
  const TutorialController* tutorial = tutorialController.Get();
  return tutorial && tutorial->Condition() == ETutorialCondition::SWAP;
}

bool StageManager::IsSwapAbleInTuto(int column, int row, EDirection direction) const {
  if (!IsTutorialActive()) return true;
  const TutorialController& tutorial = *tutorialController;
  return tutorial.Condition() == ETutorialCondition::SWAP && tutorial.SwapPosition() == CellPosition{column, row} &&
         tutorial.SwapDirection() == direction;
}

bool StageManager::IsTouchInTuto(int column, int row) const {
  if (!IsTutorialActive()) return true;
  const TutorialController& tutorial = *tutorialController;
  if (tutorial.Condition() != ETutorialCondition::SWAP) return false;
  const BlockManager* registry = BlockManager::GetInstance();
  return registry && registry->PopListCheck(tutorial.SwapPosition(), {column, row});
}

void StageManager::SetNextChapterBlock(GameBlock* block) {
  if (TutorialController* tutorial = tutorialController.Get()) tutorial->SetNextChapterBlock(block);
}

void StageManager::HideHand() {
  TutorialController* tutorial = tutorialController.Get();
  if (!tutorial) return;
  tutorial->HideHand();
  tutorial->CloseHighlight();
}

}  // namespace game

/*
 * Turns calls from the stage rules into changes of HUD widgets, or passes them on to the popup
 * host. Slots are looked up through At and the SetActive helpers accept null, so a scene that
 * lacks a widget or a host simply shows less. A mission slot is set up by SetMissionImage, counted
 * down by SetMissionCount and ends in SetMissionCheck. Two flags, set here and not cleared here,
 * keep the clear popup and the rewarded offer from being started twice.
 */
#include "screens/game_ui.h"

#include <algorithm>
#include <string>

#include "effects/moving.h"
#include "effects/particle_manager.h"
#include "foundation/sound_manager.h"
#include "screens/play_scene_reward.h"
#include "screens/popup_manager.h"

namespace game {
namespace {

// Gives null both for an index outside the list and for a handle that holds nothing, so callers
// need a single test. With three entries, 0 to 2 are looked up, while -1 and 3 give null.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].Get();
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Switches the component's whole object, not just the component, so anything else on that object
// goes with it.
void SetActive(engine::Component* component, bool active) {
  if (component) component->gameObject().SetActive(active);
}

// The star burst over a HUD element, placed in the scene where the element shows on screen.
void StarBurstAt(const engine::GameObject* element) {
  ParticleManager* particles = ParticleManager::GetInstance();
  if (element && particles) particles->CreateStarPartice(Moving::ScenePointOf(element->transform()));
}

// An animator without a controller is passed over, as is an object without an animator.
void Trigger(engine::GameObject* object, std::string_view trigger) {
  engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
  if (animator && animator->HasController()) animator->SetTrigger(trigger);
}

}  // namespace

void GameUI::SetMoveCount(int count) {
  engine::Text* text = moveCountText.Get();
  if (!text) return;
  // SetActiceFalse hides the counter, so a new count has to bring it back.
  SetActive(text, true);
  text->text = std::to_string(count);
}

void GameUI::SetStageNumber(int count) {
  for (const auto& label : {stageNumberText, stageNumberText_Test}) {
    if (engine::Text* text = label.Get()) text->text = std::to_string(count);
  }
}

void GameUI::SetScore(int count) {
  if (engine::Text* text = scoreText.Get()) text->text = std::to_string(count);
}

// Shows the slot and its remaining count, or swaps the count for the check mark once nothing is
// left. A count of 3 shows "3"; 0 and -2 both write "0" and go on to SetMissionCheck. A positive
// count does not take an earlier check mark away: SetMissionImage does that.
void GameUI::SetMissionCount(int index, int count) {
  engine::Text* text = At(missionCounts, index);
  if (!text) return;
  SetActive(At(missionContainer, index), true);
  text->text = std::to_string(std::max(count, 0));
  if (count > 0) {
    SetActive(text, true);
    return;
  }
  SetMissionCheck(index);
}

void GameUI::SetMissionCheck(int index) {
  // Tested against the check marks rather than the counts, so a slot without a check mark keeps
  // its count visible.
  if (index < 0 || index >= static_cast<int>(missionChecks.size())) return;
  SetActive(At(missionCounts, index), false);
  SetActive(At(missionChecks, index), true);
}

// Resets a slot for a new goal: icon and count on, check mark off. The slot's container is not
// touched here; it appears with the first SetMissionCount.
void GameUI::SetMissionImage(int index, engine::SpritePtr sprite) {
  engine::Image* image = At(missionImages, index);
  if (!image) return;
  SetActive(image, true);
  image->sprite = std::move(sprite);
  SetActive(At(missionCounts, index), true);
  SetActive(At(missionChecks, index), false);
}

void GameUI::SetActiceFalse() {
  SetActive(moveCountText.Get(), false);
  SetActive(scoreText.Get(), false);
  for (const auto& count : missionCounts) SetActive(count.Get(), false);
  for (const auto& image : missionImages) SetActive(image.Get(), false);
  for (const auto& slot : missionContainer) SetActive(slot.Get(), false);
}

// False when there is no host as well as when the host itself answers false, so the caller can't
// tell the two apart.
bool GameUI::ShowVictoryPopup() {
  PopupManager* host = popupManager.Get();
  return host && host->OnCongratulationClear();
}

bool GameUI::ShowFailPopup(int count) {
  PopupManager* host = popupManager.Get();
  return host && host->OnBuyToRemainMove(count);
}

void GameUI::ShowAddMoveCountPopup(int type) {
  if (PopupManager* host = popupManager.Get()) host->OnClickMovePlus(type);
}

void GameUI::ShowItemPopup(int number) {
  if (PopupManager* host = popupManager.Get()) host->OnClickUseItem(number);
}

void GameUI::ClickBuyItem(int number) {
  if (PopupManager* host = popupManager.Get()) host->OnClickBuyItem(number);
}

void GameUI::ShowClearPopup(int starCount) {
  // The flag is set before the host is looked up, so only the first call counts, even if no host
  // was there to open the popup. A star count of 0 is passed on as 1.
  if (isClearPopupOn) return;
  isClearPopupOn = true;
  if (PopupManager* host = popupManager.Get()) host->OnMissionClear(std::max(starCount, 1), 0.f);
}

void GameUI::ShowRewardOffer() {
  engine::GameObject* offer = reward_PlayItemObj.Get();
  if (!offer) return;
  // The picture is changed before "Show" is triggered, so the animation starts with the new item.
  if (PlaySceneReward* reward = offer->GetComponent<PlaySceneReward>()) reward->ItemChange();
  Trigger(offer, "Show");
}

void GameUI::ShowReward_PlayAdButton() {
  ShowRewardOffer();
}

// The host's warning is asked for on every call, the offer only on the first. An offer still
// inactive is switched on and gets "Show" and then "Impact" in the same call; one already active
// gets just "Impact".
void GameUI::ShowFiveCountPopup() {
  if (PopupManager* host = popupManager.Get()) host->OnMoveWarring();
  if (isReward_PlayItem) return;
  if (engine::GameObject* offer = reward_PlayItemObj.Get()) {
    if (!offer->ActiveSelf()) {
      offer->SetActive(true);
      ShowRewardOffer();
    }
    Trigger(offer, "Impact");
  }
  // Set even when the scene has no offer object, so later calls stop at the test above.
  isReward_PlayItem = true;
}

void GameUI::ShowFiveCountAnim() {
  engine::Animator* animator = stageMoveCountAnim.Get();
  if (animator && animator->HasController()) animator->SetTrigger("Warring");
}

void GameUI::OffItemOutline() {
  for (const auto& outline : itemOutlines) SetActive(outline.Get(), false);
}

void GameUI::OnItemOutline(int num) {
  // Clearing all outlines first leaves at most one lit; a number outside the list leaves none.
  OffItemOutline();
  SetActive(At(itemOutlines, num), true);
}

void GameUI::CancelItem() {
  // Cancelling takes the host's back-key path, so the host decides what is closed.
  if (PopupManager* host = popupManager.Get()) host->OnBackKey();
}

void GameUI::SetItemCount(int hammer, int cross, int bomb, int color) {
  if (itemCounts.empty()) return;
  // The order must match the order of itemCounts. Counts of 3, 0, 1 and 0 show as "3", "+", "1"
  // and "+".
  const int counts[] = {hammer, cross, bomb, color};
  for (int i = 0; i < 4; ++i) {
    if (engine::Text* text = At(itemCounts, i)) text->text = counts[i] == 0 ? "+" : std::to_string(counts[i]);
  }
}

engine::Transform* GameUI::GetMissionTransform(int num) {
  // A mission past the icons, or no mission at all (a negative slot), flies to the first icon.
  if (num < 0 || num >= static_cast<int>(missionImages.size())) num = 0;
  // With no icons at all, slot 0 is empty too and the result is null, which callers must expect.
  engine::Image* icon = At(missionImages, num);
  return icon ? &icon->transform() : nullptr;
}

void GameUI::MoveStarOn() {
  StarBurstAt(moveCount.Get());
}

engine::Transform* GameUI::GetMoveCountTransform() {
  engine::Text* text = moveCountText.Get();
  return text ? &text->transform() : nullptr;
}

void GameUI::ShowShufflePopup() {
  if (PopupManager* host = popupManager.Get()) host->OnShufflePop();
}

void GameUI::SetScoreBar(float ratio) {
  if (engine::Image* bar = scoreBar.Get()) bar->SetFillAmount(ratio);
}

void GameUI::StarOn(int starNum) {
  engine::GameObject* marker = At(stars, starNum);
  if (!marker) return;
  // The burst takes its place from the marker, which is hidden straight afterwards.
  StarBurstAt(marker);
  marker->SetActive(false);
  PlaySound("GetStarInPlay");
}

void GameUI::ShowMissionFail() {
  if (PopupManager* host = popupManager.Get()) host->OnMissionFail();
}

void GameUI::GameClear() {
  for (const auto& object : fadeoutWhenGameClear) SetActive(object.Get(), false);
}

void GameUI::SetSkipText(bool visible) {
  SetActive(skipTextObject.Get(), visible);
}

void GameUI::ShowComboPopup(int comboCount) {
  if (PopupManager* host = popupManager.Get()) host->OnComboPop(comboCount);
}

void GameUI::CallLoadingTutorialPop(std::string_view scene, int image) {
  if (PopupManager* host = popupManager.Get()) host->CallLoadingTutorialPop(scene, image);
}

}  // namespace game

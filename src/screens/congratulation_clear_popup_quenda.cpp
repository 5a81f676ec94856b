/*
 * Prepares the clear result hidden behind the overlay and reveals it in steps. OnPopupSetting
 * creates it inactive, the CallGameClearPopup animation event shows it and switches off the top
 * interface and the main camera, and OffPopupSetting fires the closing triggers. The last step
 * relies on animator handles stored by the first two, so a step that did not run or found nothing
 * leaves its trigger unfired.
 */
#include "screens/congratulation_clear_popup_quenda.h"

#include "engine/core/world.h"
#include "foundation/sound_manager.h"
#include "screens/mission_clear_popup.h"
#include "screens/popup_list.h"
#include "screens/popup_manager.h"

namespace game {
namespace {

// Null animators and those without a controller are passed over, so callers can hand in a lookup's
// result unchecked.
void Fire(engine::Animator* animator, std::string_view trigger) {
  if (animator && animator->HasController()) animator->SetTrigger(trigger);
}

}  // namespace

void CongratulationClearPopup_Quenda::Setting(int Star, float Fillamount, bool First) {
  stars = Star;
  fillamount = Fillamount;
  isFirst = First;
}

void CongratulationClearPopup_Quenda::OnPopupSetting() {
  PlaySound("WaterWave");
  PopupManager* host = ParentHostOrNull();
  if (!host) return;
  host->SetIsStageClear(true);
  const PopupList* list = PopupList::GetInstance();
  engine::GameObject* result = list ? world().Instantiate(list->Popup_MissionClear, &host->transform()) : nullptr;
  if (!result) return;
  // Under everything, and shown only when the overlay's animation asks.
  result->transform().SetAsFirstSibling();
  result->SetActive(false);
  result_ = result;
  GameClearAnimator = result->GetComponent<engine::Animator>();
}

void CongratulationClearPopup_Quenda::CallGameClearPopup() {
  if (engine::GameObject* result = result_.Get()) {
    result->SetActive(true);
    if (MissionClearPopup* popup = result->GetComponent<MissionClearPopup>()) popup->StageAndScore(0, 0);
  }
  if (engine::GameObject* top = world().FindObject("UI Top")) top->SetActive(false);
  if (engine::GameObject* background = world().FindObject("Top BG")) {
    // This handle is filled nowhere else, so closing before this event plays neither the
    // background nor the sky animation.
    IsLandAnimator = background->GetComponent<engine::Animator>();
  }
  if (engine::GameObject* camera = world().FindObject("Main Camera")) camera->SetActive(false);
}

// Only triggers are fired here and nothing is destroyed, so an overlay without a controller is
// left standing by this call.
void CongratulationClearPopup_Quenda::OffPopupSetting() {
  Fire(GameClearAnimator.Get(), "ClearAnim");
  if (engine::Animator* island = IsLandAnimator.Get()) {
    Fire(island, "ClearAnim");
    // The sky is reached through an AddAnimation on the same object as the background's animator;
    // without that component only the background plays.
    if (AddAnimation* sky = island->gameObject().GetComponent<AddAnimation>()) sky->SkyAnimationStart();
  }
  Fire(gameObject().GetComponent<engine::Animator>(), "End");
}

void CongratulationClearPopup_Quenda::OnSfxFirePlay() {
  PlaySound("ClearFirework");
}

void CongratulationClearPopup_Quenda::OnButtonClick() {
  PlaySound("ButtonPush");
}

void CongratulationClearPopup_Quenda::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "CallGameClearPopup") CallGameClearPopup();
  if (event.functionName == "OnSfxFirePlay") OnSfxFirePlay();
  PopupSetting::OnAnimationEvent(event);
}

void AddAnimation::SkyAnimationStart() {
  Fire(SkyAnimator.Get(), "ClearAnim");
}

}  // namespace game

#include "screens/popup_manager.h"

#include <algorithm>

#include "blocks/block_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "foundation/loading_image_manager.h"
#include "foundation/play_state.h"
#include "screens/congratulation_clear_popup.h"
#include "screens/get_coin_popup.h"
#include "screens/mission_clear_popup.h"
#include "screens/notch_highlight.h"
#include "screens/popup_list.h"
#include "screens/popup_loading_tutorial.h"
#include "screens/popup_setting.h"
#include "screens/user_gold.h"
#include "services/ads/ad_manager.h"
#include "turn/stage_manager.h"

namespace game {

PopupManager* PopupManager::FindOrNull() {
  const engine::World* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  // The hosts are few, the scene's objects many (a full board's cells and blocks): the one host
  // of that name is found among the hosts. Two of them leave the choice to the walk of the
  // scene, which takes the first in the scene's order.
  PopupManager* found = nullptr;
  int named = 0;
  for (PopupManager* host : world->FindObjectsOfType<PopupManager>()) {
    if (host->gameObject().Name() != kObjectName) continue;
    found = host;
    ++named;
  }
  if (named < 2) return found;
  engine::GameObject* host = world->FindObject(kObjectName);
  return host ? host->GetComponent<PopupManager>() : nullptr;
}

void PopupManager::Start() {
  if (LoadingImageManager::Of(world()).CallLoadingPopup && BlockManager::GetInstance()) {
    CallLoadingTutorialPop();
  } else if (StageManager* stage = StageManager::GetInstance(); stage && BlockManager::GetInstance()) {
    // Without the curtain no stage-goal popup closes to start the tutorial: it starts with the board.
    stage->TutorialStart();
  }
  for (UserGold* label : world().FindObjectsOfType<UserGold>()) golds.emplace_back(label);
  if (UserGold* own = gold.Get()) GoldAdd(own);
}

bool PopupManager::IsBackKeyPressed() const {
  // Escape is the back key on the desktop. A press released within the same frame (a quick
  // key tap, a synthetic key) counts as well as a key still held.
  const auto& input = world().GetSystem<engine::InputSystem>();
  return input.GetKey(engine::Key::Escape) || input.GetKeyDown(engine::Key::Escape);
}

void PopupManager::Update() {
  BackKeyDelay -= engine::Time::DeltaTime();
  // Within the engine's time slack of 0 counts as 0, as for every timeline of float frame times.
  if (!_isStageClear && BackKeyDelay <= static_cast<float>(engine::kTimeSlack) && IsBackKeyPressed()) {
    OnBackKey();
    BackKeyDelay = kBackKeyInterval;
  }
  // The play banner belongs to the play scene only.
  if (!BlockManager::GetInstance()) {
    if (ADManager* ads = ADManager::GetInstance()) ads->HideBanner(EBannerKind::PLAY);
  }
}

void PopupManager::OnApplicationPause(bool /*paused*/) {
  if (BackKeyPop.empty() || transform().ChildCount() > 0) return;
  const StageManager* stage = StageManager::GetInstance();
  if (!stage || stage->IsTutorialActive()) return;
  const PopupList* list = PopupList::GetInstance();
  // The game pauses itself only with the pause popup; another back-key popup waits for the key.
  if (list && BackKeyPop == list->Popup_GamePause) CreatePopup(BackKeyPop);
}

void PopupManager::InputStageNumber(int num) {
  PlayState::Of(world()).StageNumber = num;
}

void PopupManager::OnBackKey() {
  if (StageManager* stage = StageManager::GetInstance(); stage && stage->IsTutorialActive()) {
    engine::Log::Info("PopupManager: the back key ends the tutorial");
    stage->TutorialEnd();
    return;
  }
  DeleteExceptionPopup();
  if (_isStageClear || IsItemAnimation) return;
  // Covers removed just now go at the end of the frame and still count as children here.
  if (transform().ChildCount() > 0) {
    // A popup prepared hidden (the goal popup under an opening curtain) is not on screen yet
    // and does not take the key from the popup that is.
    for (int i = transform().ChildCount() - 1; i >= 0; --i) {
      engine::GameObject& child = transform().GetChild(i)->gameObject();
      if (!child.ActiveSelf()) continue;
      if (auto* top = child.GetComponent<PopupSetting>()) top->PressedBackKey();
      break;
    }
    return;
  }
  if (BackKeyPop.empty()) {
    engine::Log::Info("PopupManager: the back key found no popup open, and this scene has no back-key popup");
    return;
  }
  if (!world().HasTemplate(BackKeyPop)) {
    engine::Log::Info("PopupManager: the back key found no popup open; the back-key popup '" + BackKeyPop +
                      "' is not in this game yet, so nothing opens");
    return;
  }
  CreatePopup(BackKeyPop);
}

void PopupManager::DeleteExceptionPopup() {
  for (int i = transform().ChildCount() - 1; i >= 0; --i) {
    engine::GameObject& child = transform().GetChild(i)->gameObject();
    if (child.GetComponent<PopupSetting>() || child.GetComponent<GetCoinPopup>()) continue;
    world().Destroy(&child);
  }
}

void PopupManager::UnLockTouch() {
  ForEachFromTop<CongratulationClearPopup>([](CongratulationClearPopup& overlay) { overlay.OffPopupSetting(); });
  _isStageClear = false;
}

void PopupManager::ChestOpen() {
  std::vector<engine::Handle<MissionClearPopup>> results;
  for (int i = 0; i < transform().ChildCount(); ++i) {
    if (auto* result = transform().GetChild(i)->gameObject().GetComponent<MissionClearPopup>())
      results.emplace_back(result);
  }
  for (const auto& result : results) {
    if (MissionClearPopup* popup = result.Get()) popup->InStars();
  }
}

void PopupManager::SetNotchHighlight(bool on) {
  notchCount = on ? notchCount + 1 : std::max(0, notchCount - 1);
  for (const auto& shade : notchHighlights) {
    if (NotchHighlight* h = shade.Get()) h->SetPopupActive(notchCount > 0);
  }
}

void PopupManager::GoldAdd(UserGold* label) {
  if (!label) return;
  if (std::find(golds.begin(), golds.end(), label) == golds.end()) golds.emplace_back(label);
}

void PopupManager::GoldRemove(UserGold* label) {
  if (!label) return;
  label->StopCount();
  std::erase_if(golds, [&](const engine::Handle<UserGold>& listed) { return listed == label; });
}

void PopupManager::GoldRefresh() {
  for (const auto& listed : golds) {
    if (UserGold* label = listed.Get()) label->Goldsynchronization();
  }
}

void PopupManager::GoldFix() {
  for (const auto& listed : golds) {
    if (UserGold* label = listed.Get()) label->GoldFixed();
  }
}

UserGold* PopupManager::GetGold(UserGold* label) const {
  for (const auto& listed : golds) {
    UserGold* other = listed.Get();
    if (other && other != label && other->gameObject().ActiveInHierarchy()) return other;
  }
  return label;
}

int PopupManager::SerchTutorialStage(int stage) {
  static constexpr int kTutorialStages[] = {1,   2,   3,   4,   5,   6,   11,  16,  21,  30,  41,
                                            51,  61,  81,  101, 121, 141, 161, 181, 201, 241, 281,
                                            321, 361, 401, 451, 501, 601, 701, 801, 901, 1001};
  return std::find(std::begin(kTutorialStages), std::end(kTutorialStages), stage) != std::end(kTutorialStages) ? 0 : 1;
}

}  // namespace game

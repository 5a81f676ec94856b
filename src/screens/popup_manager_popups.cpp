// The host's popup operations: each creates one template of the scene's popup list.

#include <cstdint>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/clock.h"
#include "engine/platform/date_time.h"
#include "engine/platform/random.h"
#include "foundation/booster_stock.h"
#include "foundation/loading_image_manager.h"
#include "foundation/play_state.h"
#include "foundation/player_data.h"
#include "foundation/sound_manager.h"
#include "screens/booster_popups.h"
#include "screens/buy_to_remain_move_popup.h"
#include "screens/congratulation_clear_popup_quenda.h"
#include "screens/get_coin_popup.h"
#include "screens/mission_clear_popup.h"
#include "screens/not_rewarded_ads_popup.h"
#include "screens/popup_list.h"
#include "screens/popup_loading_tutorial.h"
#include "screens/popup_manager.h"
#include "screens/popup_setting.h"

namespace game {
namespace {

// Callers treat nullptr as "open nothing", so a scene without a list costs a logged error and the
// game goes on.
const PopupList* List() {
  const PopupList* list = PopupList::GetInstance();
  if (!list) engine::Log::Error("PopupManager: the scene has no PopupList; no popup can open");
  return list;
}

}  // namespace

// The new object becomes a child of the host, which is what puts it on the stack: OnBackKey,
// ExceptionPopup and the ForEachFromTop walks look at the children only.
engine::GameObject* PopupManager::CreatePopup(const std::string& templateName) {
  // Instantiate names an unknown template in the log; the caller goes on without the popup.
  return world().Instantiate(templateName, &transform());
}

// Parented beside the host, so a banner neither takes the back key nor makes the stack look
// occupied. A host without a parent takes the banner itself, and there it does count as a child.
engine::GameObject* PopupManager::CreateBanner(const std::string& templateName) {
  engine::Transform* parent = transform().Parent();
  return world().Instantiate(templateName, parent ? parent : &transform());
}

// ForEachFromTop gathers handles before the first call, so a popup that removes others while
// closing does not upset the walk. Children without a PopupSetting are passed over and stay.
void PopupManager::CloseEveryPopup(bool keepCurtain) {
  ForEachFromTop<PopupSetting>([&](PopupSetting& popup) {
    // The walk hands over each popup as its PopupSetting base, so the curtain is told apart by its
    // real type.
    if (keepCurtain && dynamic_cast<PopupLoadingTutorial*>(&popup)) return;
    popup.OffPopupSetting();
  });
}

bool PopupManager::HasCurtain() const {
  bool found = false;
  ForEachFromTop<PopupLoadingTutorial>([&](PopupLoadingTutorial& curtain) {
    // A destroyed curtain remains a child until the end of the frame. Counting it would make
    // CallLoadingTutorialPop refuse a scene change although no curtain is at work, so both the
    // component and its object are asked.
    if (!curtain.IsDestroyPending() && !curtain.gameObject().IsDestroyPending()) found = true;
  });
  return found;
}

engine::GameObject* PopupManager::OnClickMissionGuid() {
  const PopupList* list = List();
  return list ? CreatePopup(list->Popup_MissionGuid) : nullptr;
}

void PopupManager::OnShufflePop() {
  if (const PopupList* list = List()) CreatePopup(list->Popup_Shuffle);
}

engine::GameObject* PopupManager::OnBuyToRemainMove(int Count) {
  const PopupList* list = List();
  engine::GameObject* popup = list ? CreatePopup(list->Popup_BuyToRemainMove) : nullptr;
  // The count can only be handed over once the popup exists. A template without the offer
  // component is still returned to the caller, only without a count.
  if (auto* offer = popup ? popup->GetComponent<BuyToRemainMovePopup>() : nullptr) offer->WhatCountToContinue(Count);
  return popup;
}

void PopupManager::OnMoveWarring() {
  if (const PopupList* list = List()) CreateBanner(list->Popup_MoveWarring);
}

engine::GameObject* PopupManager::OnCongratulationClear() {
  const PopupList* list = List();
  if (!list) return nullptr;
  // Closing comes before creating, so the walk cannot reach the new overlay. The list is checked
  // earlier still: without one, the open popups stay and the music plays on.
  CloseEveryPopup(/*keepCurtain=*/true);
  engine::GameObject* overlay = CreatePopup(list->Popup_CongratulationClear);
  if (SoundManager* sound = SoundManager::GetInstance()) sound->PauseBGM();
  return overlay;
}

void PopupManager::OnCongratulationClear_2(int star, float fillAmount) {
  const PopupList* list = List();
  engine::GameObject* popup = list ? CreatePopup(list->Popup_CongratulationClear_2) : nullptr;
  auto* overlay = popup ? popup->GetComponent<CongratulationClearPopup_Quenda>() : nullptr;
  if (!overlay) return;
  // A first clear: the stage had no stars before.
  const PlayerData* player = PlayerData::GetInstance();
  // Without player data the clear is taken as a first one. Otherwise the count held for the
  // current stage decides: 0 passes true, 2 passes false.
  overlay->Setting(star, fillAmount, !player || player->GetLevelStartCount(PlayState::Of(world()).StageNumber) == 0);
}

void PopupManager::OnClickMovePlus(int type) {
  const PopupList* list = List();
  engine::GameObject* banner = list ? CreatePopup(list->Popup_RemainMovePlus) : nullptr;
  engine::Animator* animator = banner ? banner->GetComponent<engine::Animator>() : nullptr;
  if (!animator) return;
  // The type only picks the animator's trigger. A value other than 0 or 1 sets none, and the
  // banner stays in the state it was created in.
  if (type == 1) animator->SetTrigger("Reward");
  if (type == 0) animator->SetTrigger("Continue");
}

void PopupManager::OnImpossibleMission() {
  if (const PopupList* list = List()) CreatePopup(list->Popup_ImpossibleMission);
}

void PopupManager::OnMissionClear(int star, float /*fillAmount*/) {
  // Done before any early return, so that a missing list or template still leaves the back key
  // working: Update does not read it while _isStageClear is set.
  UnLockTouch();
  const PopupList* list = List();
  engine::GameObject* popup = list ? CreatePopup(list->Popup_MissionClear) : nullptr;
  auto* result = popup ? popup->GetComponent<MissionClearPopup>() : nullptr;
  if (!result) return;
  const PlayerData* player = PlayerData::GetInstance();
  // The count from the player data goes along with the new stars; without player data it is 0.
  result->GetStars(star, player ? player->GetLevelStartCount(PlayState::Of(world()).StageNumber) : 0);
}

engine::GameObject* PopupManager::OnMissionFail() {
  const PopupList* list = List();
  return list ? CreatePopup(list->Popup_MissionFail) : nullptr;
}

void PopupManager::OnGamePause() {
  if (IsItemAnimation) return;
  const PopupList* list = List();
  if (!list) return;
  // Here the curtain is closed as well, unlike in OnCongratulationClear. The pause popup is
  // created after the walk, or it would be closed with the rest.
  CloseEveryPopup(/*keepCurtain=*/false);
  CreatePopup(list->Popup_GamePause);
}

void PopupManager::OnClickBuyItem(int WhatItem) {
  const PopupList* list = List();
  engine::GameObject* popup = list ? CreatePopup(list->Popup_ItemBuy) : nullptr;
  if (auto* buy = popup ? popup->GetComponent<BuyItemPopup>() : nullptr) buy->ItemSetting(WhatItem);
}

// The stock decides which popup opens: with one bomb or more, number 2 opens the use popup, and
// with none it opens the buy popup for the same number.
void PopupManager::OnClickUseItem(int WhatItem) {
  const PlayerData* player = PlayerData::GetInstance();
  if (!player) return;
  if (BoosterStock(*player, BoosterOfNumber(WhatItem)) >= 1) {
    const PopupList* list = List();
    engine::GameObject* popup = list ? CreatePopup(list->Popup_ItemUse) : nullptr;
    if (auto* use = popup ? popup->GetComponent<UseItemPopup>() : nullptr) use->ItemSetting(WhatItem);
    // Leaves even when the use popup could not be made: a booster in stock does not lead to the
    // buy popup.
    return;
  }
  // With an empty stock, a number of 4 or more opens nothing.
  if (WhatItem < 4) OnClickBuyItem(WhatItem);
}

// Like the simple openers after it, this closes nothing first: the new popup lies over the one it
// was opened from, which gets the back key again once the new one is gone.
void PopupManager::OnClickSetup() {
  if (const PopupList* list = List()) CreatePopup(list->Popup_Setup_AOS);
}
void PopupManager::OnPackagePopup() {
  if (const PopupList* list = List()) CreatePopup(list->Popup_Packages);
}
void PopupManager::OnClickShopMainButton() {
  if (const PopupList* list = List()) CreatePopup(list->Popup_Shop_Main);
}
void PopupManager::OnClickShopPlayButton() {
  if (const PopupList* list = List()) CreatePopup(list->Popup_Shop_Play);
}
void PopupManager::OnClickLanguage() {
  if (const PopupList* list = List()) CreatePopup(list->Popup_Language);
}
void PopupManager::OnClickTutorial() {
  if (const PopupList* list = List()) CreatePopup(list->Popup_Tutorial);
}
void PopupManager::OnClickPrivacyPolicy() {
  if (const PopupList* list = List()) CreatePopup(list->Popup_PrivacyPolicy);
}
void PopupManager::OnClickTermsOfService() {
  if (const PopupList* list = List()) CreatePopup(list->Popup_TermsOfService);
}
void PopupManager::OnClickDailyBonus() {
  if (const PopupList* list = List()) CreatePopup(list->Popup_DailyBonus);
}
engine::GameObject* PopupManager::OnClickRateUs() {
  const PopupList* list = List();
  return list ? CreatePopup(list->Popup_Rate_Us) : nullptr;
}
void PopupManager::OnClickStarChest() {
  if (const PopupList* list = List()) CreatePopup(list->Popup_StarChestOpen);
}
void PopupManager::OnClickLoadQuestion() {
  if (const PopupList* list = List()) CreatePopup(list->Popup_LoadQuestion);
}
void PopupManager::CallLoadingPop() {
  if (const PopupList* list = List()) CreatePopup(list->Popup_Loading);
}
void PopupManager::OnClickRoulette(bool /*isDailySpin*/) {
  if (const PopupList* list = List()) CreatePopup(list->Popup_Roulette);
}
void PopupManager::CallTextLog(int /*num*/) {
  if (const PopupList* list = List()) CreatePopup(list->Popup_TextLog);
}

engine::GameObject* PopupManager::GetCoin(int value) {
  const PopupList* list = List();
  engine::GameObject* popup = list ? CreatePopup(list->GetCoin) : nullptr;
  if (!popup) return nullptr;
  // The amount is only passed on for display; a template without the coins component is still
  // returned, but no count is started.
  if (GetCoinPopup* coins = popup->GetComponent<GetCoinPopup>()) coins->AnimationStart(value);
  return popup;
}

// Returns the component and not the object, so the caller also gets nullptr when the template
// opens but carries no NotRewardedAdsPopup.
RewardWaitPopup* PopupManager::CallRewardLoadingPop(RewardAsker& asker) {
  const PopupList* list = List();
  engine::GameObject* popup = list ? CreatePopup(list->Popup_NotRewardedAds) : nullptr;
  NotRewardedAdsPopup* wait = popup ? popup->GetComponent<NotRewardedAdsPopup>() : nullptr;
  if (wait) wait->SetRequestAdsButton(&asker);
  return wait;
}

void PopupManager::RewardContinueStage() {
  // With no offer on the stack the walk finds nothing and the call has no effect.
  ForEachFromTop<BuyToRemainMovePopup>([](BuyToRemainMovePopup& offer) { offer.RewardContinue(); });
}

void PopupManager::ExceptionPopup() {
  // Any child counts, even a hidden one or one that is destroyed but stays until the end of the
  // frame.
  if (transform().ChildCount() > 0) return;
  if (const PopupList* list = List()) CreatePopup(list->Pop_RewardExcption);
}

engine::GameObject* PopupManager::CallWeeklyBonus() {
  PlayerData* player = PlayerData::GetInstance();
  if (!player) return nullptr;
  // A date of all zeros means that no visit is stored. It is no calendar date, so the day count
  // below is skipped and the bonus popup opens directly.
  const bool firstVisit = player->DailyYear() == 0 && player->DailyMonth() == 0 && player->DailyDay() == 0;
  if (!firstVisit) {
    // Whole days from now to the stored date's midnight, truncated toward zero: -1 or less is a
    // later calendar day, -2 or less a day missed between.
    const engine::DateTime stored{player->DailyYear(), player->DailyMonth(), player->DailyDay()};
    // With the 10th stored: at 09:00 on the 10th the difference is -32400 s, which gives 0 and no
    // popup. At 09:00 on the 11th it is -118800 s, which gives -1: the popup opens and the day is
    // kept. At 09:00 on the 12th it is -205200 s, which gives -2, and the day goes back to 0. A
    // clock set back before the stored date gives 0 or more, so it opens nothing either.
    const std::int64_t days = (stored.ToSeconds() - engine::Clock::Now().ToSeconds()) / 86400;
    if (days >= 0) return nullptr;
    engine::Log::Info("PopupManager: the seven-day bonus was last visited " + std::to_string(-days) + " days ago");
    if (days < -1) player->SetWeeklyXDay(0);
  }
  // The date is not stored here: stored before the bonus is paid, a visit cut short between the
  // two would lose the day's bonus. The popup stores it with the payment.
  const PopupList* list = List();
  return list ? CreatePopup(list->Popup_WeeklyBonus) : nullptr;
}

void PopupManager::CallLoadingTutorialPop(std::string_view SceneName, int SceneImage) {
  // One curtain at a time: a second one would load its scene over the first one's.
  if (HasCurtain()) {
    engine::Log::Warning("PopupManager: a curtain is already changing the scene; '" + std::string(SceneName) +
                         "' is not loaded");
    return;
  }
  // Checked before the curtain is made, so a wrong name cannot leave the screen covered with no
  // scene to follow.
  if (!world().HasScene(SceneName)) {
    engine::Log::Error("PopupManager: there is no scene named '" + std::string(SceneName) +
                       "'; no curtain closes and the scene stays");
    return;
  }
  LoadingImageManager& crossing = LoadingImageManager::Of(world());
  // The drawn number is kept in the LoadingImageManager and not just passed to FadeIn, because the
  // overload without parameters reads it there to open the curtain with the same picture. A
  // SceneImage other than 0 is kept as given.
  crossing.LoadingImageNumber =
      SceneImage == 0 ? engine::Random::Range(0, LoadingImageManager::kTipPictures) : SceneImage;
  const PopupList* list = List();
  engine::GameObject* curtain = list ? CreatePopup(list->Popup_LoadingTutorial) : nullptr;
  PopupLoadingTutorial* popup = curtain ? curtain->GetComponent<PopupLoadingTutorial>() : nullptr;
  // A missing list, an unknown template and a template without the component all end here.
  if (!popup) {
    // Without the curtain the scene still changes, only without the picture over it.
    engine::Log::Warning("PopupManager: no curtain to close over the scene; '" + std::string(SceneName) +
                         "' loads without one");
    world().LoadScene(SceneName);
    return;
  }
  // The scene's name goes to the curtain and LoadScene is not called here: loading at once would
  // change the scene before the picture covers it.
  popup->FadeIn(crossing.SceneTransTime, crossing.LoadingImageNumber, SceneName);
}

void PopupManager::CallLoadingTutorialPop() {
  LoadingImageManager& crossing = LoadingImageManager::Of(world());
  const PopupList* list = List();
  engine::GameObject* curtain = list ? CreatePopup(list->Popup_LoadingTutorial) : nullptr;
  PopupLoadingTutorial* popup = curtain ? curtain->GetComponent<PopupLoadingTutorial>() : nullptr;
  if (!popup) {
    // Start calls this method because the flag is set. With no curtain to open, the flag is
    // cleared here; left set, it would send the next play scene's Start down this path again.
    crossing.CallLoadingPopup = false;
    return;
  }
  popup->FadeOut(crossing.SceneTransTime, crossing.LoadingImageNumber);
}

void PopupManager::OnComboPop(int ComboCount) {
  // A combo of 5 ends here with neither sound nor banner. Of the rest, 6 and 7 match exactly, and
  // 8 or 12 fall through to the last choice, for the banner and the sound alike.
  if (ComboCount < 6) return;
  const PopupList* list = List();
  if (!list) return;
  const std::string& banner = ComboCount == 6   ? list->Popup_Combo_Nice
                              : ComboCount == 7 ? list->Popup_Combo_Perfect
                                                : list->Popup_Combo_Fantastic;
  // Played before the banner is created, so the sound does not depend on the template being there.
  PlaySound(ComboCount == 6 ? "Combo_Nice" : ComboCount == 7 ? "Combo_Perfect" : "Combo_Fantastic");
  engine::GameObject* created = CreateBanner(banner);
  // The banner is opened from here, while a popup such as PopupMissionGuid calls its own
  // OnPopupSetting from Start.
  if (PopupSetting* popup = created ? created->GetComponent<PopupSetting>() : nullptr) popup->OnPopupSetting();
}

}  // namespace game

/*
 * Shows the result of a cleared stage, pays its coins and leads out of the stage. GetStars pays
 * and starts the star animation; animation events, relayed by TBClearPopSupport, then open the
 * reward box, bring in the buttons and release the host's touch lock. StageClearAnimEnd can
 * release that lock too, through StarInGaugeStart. Each of the three exits goes through Leave,
 * where GetButton lets one press through, and LeaveRoutine may hold the exit until a rate-us
 * prompt is done.
 */
#include "screens/mission_clear_popup.h"

#include <algorithm>
#include <string>

#include "blocks/block_manager.h"
#include "engine/core/world.h"
#include "engine/localization/localization.h"
#include "engine/platform/clock.h"
#include "foundation/language_manager.h"
#include "foundation/play_state.h"
#include "foundation/player_data.h"
#include "foundation/sound_manager.h"
#include "screens/popup_manager.h"
#include "screens/rate_us_popup.h"
#include "screens/shining_item.h"
#include "screens/star_chest_status.h"
#include "services/ads/ad_manager.h"
#include "turn/stage_manager.h"

namespace game {
namespace {

// Leaving with a clear count of 10 or more sets it back to 0; at 9 it stays.
constexpr int kClearCountLimit = 10;

void Fire(const engine::Handle<engine::Animator>& animator, std::string_view trigger) {
  engine::Animator* a = animator.Get();
  if (a && a->HasController()) a->SetTrigger(trigger);
}

std::string StageTitle() {
  // The saved language's column of the term, as the player's record names it.
  const LanguageManager* language = LanguageManager::GetInstance();
  // Without a language manager the current language is used instead.
  return language ? engine::Localization::GetTranslationAt("Result_Stage", language->GetLanguagesForNotification())
                  : engine::Localization::GetTranslation("Result_Stage");
}

}  // namespace

void MissionClearPopup::OnEnable() {
  CountPlayTime(false);
}

void MissionClearPopup::OnDisable() {
  CountPlayTime(true);
}

// Any earlier star makes the clear a replay, which pays kReplayCoins instead of kFirstClearCoins.
// A stage outside 1 to TotalStage still pays its coins but gets no star entry.
int MissionClearPopup::PayClearReward(PlayerData& player, int stage, int num, int BeforeStar) {
  const int coins = BeforeStar != 0 ? kReplayCoins : kFirstClearCoins;
  player.SaveTogether([&] {
    player.SetGold(player.Gold() + coins);
    if (stage >= 1 && stage <= StageManager::TotalStage) player.SetLevelStartCount(stage, num);
  });
  return coins;
}

// Call it once per clear, since every call pays the coins again. Star counts are held to 1 to 3,
// so 0 is treated as 1 and 5 as 3.
void MissionClearPopup::GetStars(int num, int BeforeStar) {
  stars_ = std::clamp(num, 1, 3);
  // The same choice as in PayClearReward, made again for the label; change both together, or the
  // popup shows another sum than it pays.
  reward_ = BeforeStar != 0 ? kReplayCoins : kFirstClearCoins;
  if (engine::Text* text = rewardText.Get()) text->text = std::string(1, '+').append(std::to_string(reward_));
  if (PlayerData* player = PlayerData::GetInstance()) {
    PayClearReward(*player, PlayState::Of(world()).StageNumber, stars_, BeforeStar);
  }
  Fire(starAnimator, stars_ == 3 ? "Star_3" : stars_ == 2 ? "Star_2" : "Star_1");
  if (engine::Animator* stars = starAnimator.Get(); stars && stars->HasController()) {
    // StageClearAnimEnd reads these two: it ignores state exits until StarAnimEnd is true, and
    // hands CntStar to StarInGaugeStart, which acts only on 0.
    stars->SetBool("StarAnimEnd", true);
    stars->SetInteger("CntStar", 0);
  }
  if (StarChestStatus* gauge = starChest.Get()) gauge->StarGaugeSetting(0, starChestNeed);
}

void MissionClearPopup::OnPopupSetting() {
  if (StageManager* stage = StageManager::GetInstance()) {
    stage->SetSkipText(false);
    stage->IsSkipAble = false;
  }
  if (PopupManager* host = ParentHostOrNull()) host->SetNotchHighlight(true);
  // At the bottom of the stack, so that the rate-us prompt and the chest open over it.
  transform().SetAsFirstSibling();
  // Opens the exits again; after a press nothing else here does so.
  GetButton = false;
  const int stage = PlayState::Of(world()).StageNumber;
  if (engine::Text* text = StageText.Get()) text->text = StageTitle() + " " + std::to_string(stage);
  if (const StageManager* rules = StageManager::GetInstance()) {
    if (engine::Text* text = ScoreText.Get()) text->text = std::to_string(rules->PreScore);
  }
  // The last stage has no next one to go to.
  if (engine::GameObject* next = NextButton.Get(); next && stage == StageManager::TotalStage) next->SetActive(false);
  // The board still lies under the popup, so swaps and block colliders are switched off.
  if (BlockManager* registry = BlockManager::GetInstance()) {
    registry->IsSwapAble = false;
    registry->SetBlockCollider(false);
  }
  PlaySound("ClearPopup");
}

void MissionClearPopup::OnClickGoMain() {
  Leave(0);
}

void MissionClearPopup::OnClickRePlay() {
  Leave(1);
}

void MissionClearPopup::OnClickNextStage() {
  // Leave makes the same test, but too late for this method: a second press would already have
  // asked for another ad and raised the stage number again, from 12 to 14 instead of 13.
  if (GetButton) return;
  // Asked while the stage number is still the one just cleared.
  if (ADManager* ads = ADManager::GetInstance()) ads->ShowCycleInterstitial();
  PlayState::Of(world()).StageNumber += 1;
  Leave(2);
}

void MissionClearPopup::Leave(int sceneValue) {
  if (GetButton) return;
  GetButton = true;
  nextSceneValue = sceneValue;
  StartCoroutine(LeaveRoutine());
}

// Runs from the accepted press to the scene change. The offer is decided and stored before the
// prompt opens, so it counts as made even if no prompt appears.
engine::Routine MissionClearPopup::LeaveRoutine() {
  if (!ParentHostOrNull()) co_await engine::NextFrame{};
  // Starts out true, so without an offer the wait below is skipped.
  isNext_ = true;
  PlayerData* player = PlayerData::GetInstance();
  const bool offer = player && IsRateUsOfferDue(*player, engine::Clock::Now());
  if (offer) StoreRateUsOffer(*player, engine::Clock::Now());
  for (const auto& particle : ParticleObj) {
    if (engine::GameObject* object = particle.Get()) object->SetActive(false);
  }
  engine::Handle<engine::GameObject> prompt;
  if (offer) {
    // Has to be cleared before the prompt is opened; cleared afterwards, it could wipe out an
    // answer already given and leave the routine waiting.
    isNext_ = false;
    if (PopupManager* host = ParentHostOrNull()) prompt = host->OnClickRateUs();
  }
  // The closing prompt sets IsNext; a prompt that never opened, or went some other way, cannot,
  // and the player is not kept waiting for it.
  while (!isNext_ && prompt) co_await engine::NextFrame{};
  if (player && player->ClearCount() >= kClearCountLimit) player->SetClearCount(0);
  // Only 0 leads to the main scene; replay (1) and next stage (2) take the same way out and differ
  // in the stage number set beforehand.
  LeaveStage(/*toMainScene=*/nextSceneValue == 0);
  co_await engine::WaitForEndOfFrame{};
}

// Waits for isRateUsProcess to drop, then leaves for the main scene on 0 or the play scene on 1.
// Any other number ends without leaving.
engine::Routine MissionClearPopup::RateUsCorutine(int num) {
  while (isRateUsProcess) co_await engine::NextFrame{};
  if (num == 0 || num == 1) {
    LeaveStage(/*toMainScene=*/num == 0);
    GetButton = true;
  }
}

// A gauge that is not full refuses the press without using up the chest. With no gauge in the
// scene, the host is asked to open the chest directly.
void MissionClearPopup::OnClickStarChest() {
  if (GetButton || chestTaken_) return;
  StarChestStatus* gauge = starChest.Get();
  if (gauge && !gauge->IsFull()) return;
  // One chest per clear: it pays each time it opens.
  chestTaken_ = true;
  if (gauge) {
    gauge->UnLockPop();
  } else if (PopupManager* host = ParentHostOrNull()) {
    host->OnClickStarChest();
  }
}

void MissionClearPopup::OnClickTirvo() {
  if (PopupManager* host = ParentHostOrNull()) host->OnClickMoreGame();
}

// The buttons are started along with the box, not after it has opened.
void MissionClearPopup::StarAnimationEnd() {
  RewardAnimationEnd();
  Fire(rewardBoxAnimator, "Open");
}

void MissionClearPopup::RewardAnimationEnd() {
  Fire(buttonListAnimator, "Start");
}

void MissionClearPopup::ButtonAnimationEnd() {
  if (PopupManager* host = ParentHostOrNull()) host->UnLockTouch();
}

// Only a count of 0 releases the touch lock; other counts are ignored.
void MissionClearPopup::StarInGaugeStart(int num) {
  if (num != 0) return;
  if (PopupManager* host = ParentHostOrNull()) host->UnLockTouch();
}

void MissionClearPopup::ClearPopupAnimationEnd() {
  if (engine::Animator* stars = starAnimator.Get(); stars && stars->HasController()) stars->SetBool("Next", true);
}

void MissionClearPopup::StarShining() {
  if (ShiningItem* shine = gameObject().GetComponent<ShiningItem>()) shine->StartShine();
}

void MissionClearPopup::PlaySFX() {
  PlaySound("ClearPopup");
}

// Called for each star position of the animation, but positions beyond the stars won do nothing.
// With two stars, index 0 passes 2 to the gauge, index 1 passes 1, and index 2 is dropped.
void MissionClearPopup::StarIn(int index) {
  if (index < 0 || index >= stars_) return;
  if (index < static_cast<int>(starImages.size())) Fire(starImages[static_cast<std::size_t>(index)], "In");
  PlaySound("ClearStar");
  // The last star of the clear is number 1 of the count-down.
  if (StarChestStatus* gauge = starChest.Get()) gauge->PlusMyStar(stars_ - index);
}

// Writes the bare stage number, without the translated title that OnPopupSetting puts before it.
void MissionClearPopup::StageAndScore(int Stage, int Score) {
  if (engine::Text* text = StageText.Get()) text->text = std::to_string(Stage);
  if (engine::Text* text = ScoreText.Get()) text->text = std::to_string(Score);
  if (engine::GameObject* next = NextButton.Get(); next && Stage == StageManager::TotalStage) next->SetActive(false);
}

void MissionClearPopup::OnButtonClick() {
  PlaySound("ButtonPush");
}

void MissionClearPopup::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "ClearPopupAnimationEnd") ClearPopupAnimationEnd();
  if (event.functionName == "StarShining") StarShining();
  if (event.functionName == "PlaySFX") PlaySFX();
  // The base class sees every event, including those handled above.
  PopupSetting::OnAnimationEvent(event);
}

void TBClearPopSupport::EndStartAnimation() {
  if (MissionClearPopup* popup = clearPopup.Get()) popup->StarAnimationEnd();
}

void TBClearPopSupport::EndBoxAnimation() {
  if (MissionClearPopup* popup = clearPopup.Get()) popup->RewardAnimationEnd();
}

void TBClearPopSupport::EndButtonAnimation() {
  if (MissionClearPopup* popup = clearPopup.Get()) popup->ButtonAnimationEnd();
}

// StarIn is the one event with a value: its integer parameter is the star's index, counted from 0.
void TBClearPopSupport::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "EndStartAnimation") EndStartAnimation();
  if (event.functionName == "EndBoxAnimation") EndBoxAnimation();
  if (event.functionName == "EndButtonAnimation") EndButtonAnimation();
  if (event.functionName == "StarIn") {
    if (MissionClearPopup* popup = clearPopup.Get()) popup->StarIn(event.intParameter);
  }
}

// Leaving the animator state tells every clear result directly under the popup parent that the
// stars are done. The object "PopupParent" is tried first, then the host's own object.
void StageClearAnimEnd::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  if (!animator.GetBool("StarAnimEnd")) return;
  // The results stand on the popup host (the object "PopupManager" of the play scene).
  const engine::World* world = engine::World::CurrentOrNull();
  engine::GameObject* parent = world ? world->FindObject("PopupParent") : nullptr;
  if (!parent) {
    PopupManager* host = PopupManager::FindOrNull();
    parent = host ? &host->gameObject() : nullptr;
  }
  if (!parent) return;
  const int count = animator.GetInteger("CntStar");
  // The results are gathered as handles before any is called, so a call that removes a popup or
  // changes the child list can't upset the walk.
  std::vector<engine::Handle<MissionClearPopup>> results;
  for (int i = 0; i < parent->transform().ChildCount(); ++i) {
    if (auto* popup = parent->transform().GetChild(i)->gameObject().GetComponent<MissionClearPopup>()) {
      results.emplace_back(popup);
    }
  }
  for (const auto& result : results) {
    if (MissionClearPopup* popup = result.Get()) popup->StarInGaugeStart(count);
  }
}

}  // namespace game

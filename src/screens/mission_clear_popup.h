#pragma once
// The clear result of a stage: the stars one by one, the score, the coin reward (20 for a first
// clear, 1 after), the star gauge toward the star chest, and the way to the map, a replay or the
// next stage. Only the first result button counts; leaving may first offer the rate-us prompt.
// The small relays below tie its editor-made animations to it.

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "screens/i_coroutine_animation_controller.h"
#include "screens/popup_setting.h"

namespace game {

class PlayerData;
class StarChestStatus;

class MissionClearPopup : public PopupSetting, public ICoroutineAnimationController {
 public:
  static constexpr int kFirstClearCoins = 20;
  static constexpr int kReplayCoins = 1;

  engine::Handle<engine::Text> StageText;
  engine::Handle<engine::Text> ScoreText;
  engine::Handle<engine::GameObject> NextButton;
  engine::Handle<engine::Animator> starAnimator;
  engine::Handle<engine::Animator> rewardBoxAnimator;
  engine::Handle<engine::Animator> buttonListAnimator;
  engine::Handle<engine::Text> rewardText;
  std::vector<engine::Handle<engine::GameObject>> ParticleObj;
  // 0 the map, 1 a replay, 2 the next stage.
  int nextSceneValue = 0;
  bool isRateUsProcess = true;
  bool GetButton = false;
  // Each star of the row with its pop-in, in order, and the gauge the stars fill.
  std::vector<engine::Handle<engine::Animator>> starImages;
  engine::Handle<StarChestStatus> starChest;
  // Stars the gauge needs before the chest shows.
  int starChestNeed = 3;

  // Right after the popup is made: the coin reward and the better star count, stored together,
  // and the star row's animation for `num` stars. `BeforeStar` is the stage's count before.
  void GetStars(int num, int BeforeStar);
  int Stars() const { return stars_; }
  int Reward() const { return reward_; }
  // The clear's payment: 20 coins when the stage had no stars before (`BeforeStar` 0), else 1,
  // and the better of the stored and the new stars; both in one transaction, since the stored
  // stars decide whether the next clear pays 20 again. Returns the coins paid.
  static int PayClearReward(PlayerData& player, int stage, int num, int BeforeStar);

  void OnClickGoMain();
  void OnClickRePlay();
  void OnClickNextStage();
  // The chest once its gauge is full, once per result and not after a result button.
  void OnClickStarChest();
  void OnClickTirvo();

  // Animation hooks and relays.
  void StarAnimationEnd();
  void RewardAnimationEnd();
  void ButtonAnimationEnd();
  void StarInGaugeStart(int num);
  void ClearPopupAnimationEnd();
  void StarShining();
  void PlaySFX();
  void InStars() {}
  // Star `index` (from 0) of the row has landed: it pops in and goes into the gauge.
  void StarIn(int index);
  void StageAndScore(int Stage, int Score);

  void SetIsNext(bool value) override { isNext_ = value; }
  bool IsNext() const override { return isNext_; }

  void PressedBackKey() override { OffPopupSetting(); }
  void OnPopupSetting() override;
  void OffPopupSetting() override { OnClickGoMain(); }
  void OnButtonClick() override;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { OnPopupSetting(); }
  void OnAnimationEvent(const engine::AnimationEvent& event) override;

 private:
  void Leave(int sceneValue);
  engine::Routine LeaveRoutine();
  // Not started by any flow: waits while isRateUsProcess, then changes scene.
  engine::Routine RateUsCorutine(int num);

  bool isNext_ = false;
  int stars_ = 1;
  int reward_ = 0;
  bool chestTaken_ = false;
};

// On the object whose animations raise the result's relay events.
class TBClearPopSupport : public engine::Component {
 public:
  engine::Handle<MissionClearPopup> clearPopup;

  void EndStartAnimation();
  void EndBoxAnimation();
  void EndButtonAnimation();
  void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// On a state of the star row: leaving it with "StarAnimEnd" set hands "CntStar" to every clear
// result on the popup host.
class StageClearAnimEnd : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// A state behaviour that does nothing.
class StageClearController : public engine::StateMachineBehaviour {};

}  // namespace game

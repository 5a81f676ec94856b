#pragma once
// The fail result: the missions still open (a check mark on those done), coins for a rewarded
// advertisement once, and the way to the map or to a replay. Only the first leave button counts;
// the back key is the map button.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/i_coroutine_animation_controller.h"
#include "screens/popup_setting.h"
#include "services/ads/reward_popup_host.h"

namespace game {

class MissionFailPopup : public PopupSetting, public ICoroutineAnimationController, public RewardAsker {
 public:
  std::vector<engine::Handle<engine::Image>> failMissionImages;
  std::vector<engine::Handle<engine::Text>> failMissionTexts;
  std::vector<engine::Handle<engine::GameObject>> failMissionCheckMark;
  // Coins for watching the fail-screen advertisement.
  int RewardCoinValue = 0;
  // The ad button, hidden once its reward has been paid.
  engine::Handle<engine::GameObject> adButton;
  bool GetButton = false;
  // 0 the map, 1 or 2 a replay.
  int nextSceneValue = 0;

  std::vector<engine::Handle<engine::Image>>& FailMissionImage() { return failMissionImages; }
  std::vector<engine::Handle<engine::Text>>& FailMissionTexts() { return failMissionTexts; }

  void OnClickGoMain();
  void OnClickRePlay();
  void OnClickShopButton();
  // Coins for a watched advertisement, paid once per fail result.
  void ShowAd();
  bool IsRewardPaid() const { return rewardPaid_; }

  void SetIsNext(bool value) override { isNext_ = value; }
  bool IsNext() const override { return isNext_; }

  void PressedBackKey() override { OnClickGoMain(); }
  void OnPopupSetting() override;
  void OffPopupSetting() override;
  void OnButtonClick() override;

  void CancelReward() override;
  void CloseRewardPopup() override {}

  void Awake() override;
  void OnDestroy() override;

 private:
  void Leave(int sceneValue);
  void ShowMissions();

  bool isNext_ = false;
  bool rewardPaid_ = false;
  engine::RoutineHandle adWait_;
};

}  // namespace game

#pragma once
// The play scene's HUD: moves, stage number, score, the score bar with its stars, the mission
// goals with their counts and check marks, and the booster buttons with their counts. It is the
// stage rules' only way to the screen, and it hands every in-play popup they ask for to the
// popup host.

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "turn/play_hud.h"

namespace game {

class PopupManager;

class GameUI : public PlayHud {
 public:
  engine::Handle<PopupManager> popupManager;
  engine::Handle<engine::Text> moveCountText;
  engine::Handle<engine::Text> stageNumberText;
  engine::Handle<engine::Text> stageNumberText_Test;
  engine::Handle<engine::Text> scoreText;
  // Where the moves counter stands (the star of an added move).
  engine::Handle<engine::GameObject> moveCount;
  std::vector<engine::Handle<engine::GameObject>> missionContainer;
  std::vector<engine::Handle<engine::Image>> missionImages;
  std::vector<engine::Handle<engine::Text>> missionCounts;
  std::vector<engine::Handle<engine::GameObject>> missionChecks;
  // Booster buttons: 0 hammer, 1 cross, 2 bomb, 3 colour.
  std::vector<engine::Handle<engine::GameObject>> itemOutlines;
  std::vector<engine::Handle<engine::Text>> itemCounts;
  engine::Handle<engine::Image> scoreBar;
  // The marker of each star on the score bar; a reached star's marker is hidden.
  std::vector<engine::Handle<engine::GameObject>> stars;
  engine::Handle<engine::Animator> stageMoveCountAnim;
  std::vector<engine::Handle<engine::GameObject>> fadeoutWhenGameClear;
  engine::Handle<engine::GameObject> skipTextObject;
  // Carries the in-play rewarded offer (`PlaySceneReward`) and its animator.
  engine::Handle<engine::GameObject> reward_PlayItemObj;
  bool isClearPopupOn = false;
  bool isReward_PlayItem = false;

  void SetMoveCount(int count) override;
  void SetStageNumber(int count) override;
  void SetScore(int count) override;
  void SetMissionCount(int index, int count) override;
  void SetMissionCheck(int index);
  void SetMissionImage(int index, engine::SpritePtr sprite) override;
  void SetActiceFalse() override;
  bool ShowVictoryPopup() override;
  bool ShowFailPopup(int count) override;
  void ShowAddMoveCountPopup(int type) override;
  void ShowItemPopup(int number) override;
  void ClickBuyItem(int number) override;
  void ShowClearPopup(int starCount) override;
  void ShowReward_PlayAdButton() override;
  void ShowFiveCountPopup() override;
  void ShowFiveCountAnim() override;
  void OffItemOutline() override;
  void OnItemOutline(int num) override;
  void CancelItem() override;
  void SetItemCount(int hammer, int cross, int bomb, int color) override;
  engine::Transform* GetMissionTransform(int num) override;
  void MoveStarOn() override;
  void moveStarOn() { MoveStarOn(); }
  engine::Transform* GetMoveCountTransform() override;
  void ShowShufflePopup() override;
  void SetScoreBar(float ratio) override;
  void StarOn(int starNum) override;
  void ShowMissionFail() override;
  void GameClear() override;
  void SetSkipText(bool visible) override;
  void ShowComboPopup(int comboCount) override;
  void CallLoadingTutorialPop(std::string_view scene, int image) override;

 private:
  // The offer's picture drawn anew, then its "Show" animation.
  void ShowRewardOffer();
};

}  // namespace game

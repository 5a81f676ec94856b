#pragma once
// What the stage rules need of the play HUD: the numbers they push into it and the in-play
// popups they ask it for. The screens implement it (`GameUI`); the turn loop knows only this
// interface, and a scene without a HUD (the editor, a headless test) simply leaves the calls out.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"

namespace game {

class PlayHud : public engine::Component {
 public:
  // Numbers on the HUD.
  virtual void SetMoveCount(int count) = 0;
  virtual void SetStageNumber(int count) = 0;
  virtual void SetScore(int count) = 0;
  virtual void SetMissionCount(int index, int count) = 0;
  virtual void SetMissionImage(int index, engine::SpritePtr sprite) = 0;
  virtual void SetActiceFalse() = 0;
  virtual void SetItemCount(int hammer, int cross, int bomb, int color) = 0;
  virtual void SetScoreBar(float ratio) = 0;
  virtual void StarOn(int starNum) = 0;
  virtual void MoveStarOn() = 0;
  virtual void SetSkipText(bool visible) = 0;
  virtual void GameClear() = 0;

  // Booster buttons (0 hammer, 1 cross, 2 bomb, 3 colour).
  virtual void OffItemOutline() = 0;
  virtual void OnItemOutline(int num) = 0;
  virtual void ShowItemPopup(int number) = 0;
  virtual void ClickBuyItem(int number) = 0;
  virtual void CancelItem() = 0;

  // Where flights start and end: the icon of mission `num` (the first one past the icons) and
  // the moves counter; nullptr when the HUD has none.
  virtual engine::Transform* GetMissionTransform(int num) = 0;
  virtual engine::Transform* GetMoveCountTransform() = 0;

  // In-play popups and banners.
  // The mission-complete overlay; false when none could be opened. An overlay that opened starts
  // the clear ceremony itself (the skip text, then the loop's wait state, which leads to the bonus).
  virtual bool ShowVictoryPopup() = 0;
  // The continue offer for offer number `count`; false when none could be opened, so that the
  // stage does not wait at zero moves for an offer nobody sees.
  virtual bool ShowFailPopup(int count) = 0;
  virtual void ShowAddMoveCountPopup(int type) = 0;
  virtual void ShowClearPopup(int starCount) = 0;
  virtual void ShowReward_PlayAdButton() = 0;
  virtual void ShowFiveCountPopup() = 0;
  virtual void ShowFiveCountAnim() = 0;
  virtual void ShowShufflePopup() = 0;
  virtual void ShowMissionFail() = 0;
  virtual void ShowComboPopup(int comboCount) = 0;
  virtual void CallLoadingTutorialPop(std::string_view scene, int image) = 0;
};

}  // namespace game

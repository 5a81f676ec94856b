#pragma once
// What the board and its blocks ask of the rules of the stage in play: the stage record and its
// spawn table, the missions, the score, the end of the stage, the booster chosen on the HUD and
// the in-stage tutorial's gate.
// The turn loop's StageManager is the one implementation; the board finds it in the scene and
// reads nullptr when the scene has none.

#include <vector>

#include "board/stage_info.h"
#include "engine/core/transform.h"
#include "foundation/block_info.h"
#include "foundation/e_color.h"
#include "foundation/e_direction.h"
#include "foundation/e_tutorial_condition.h"
#include "foundation/e_use_item.h"
#include "foundation/eid.h"
#include "foundation/mission_kind.h"
#include "foundation/singleton.h"

namespace game {

class GameBlock;

class StageRules : public Singleton<StageRules> {
 public:
  // The stage record the board is built from: -1 selects the editor's working record.
  virtual int RecordNumber() const = 0;
  virtual const StageInfo& GetStageInfo() const = 0;
  // A new block drawn from the spawn table, and how many colours the table has.
  virtual BlockInfoPtr GetBlockInfo() const = 0;
  virtual int GetBlockColorCount() const = 0;
  virtual int GetPreMoveCount() const = 0;

  // Missions.
  virtual const std::vector<MissionKindPtr>& GetMissions() const = 0;
  virtual bool IsMissionBeing(EID id) const = 0;
  virtual bool IsMissionClear(EID id) const = 0;
  virtual bool IsStageClear() const = 0;
  virtual void CollectMission(EID id, EColor color, engine::Transform* startTransform, int value) = 0;
  // A spreading obstacle or a soap's gold made one more piece the mission of that kind must take.
  virtual void AddMissionCount(EID id) = 0;

  virtual void AddScore(int score) = 0;
  // The points as a floating number at a cell, tinted by the block's colour.
  virtual void ShowScoreText(int score, int column, int row, EColor color) = 0;
  // No group is left after the shuffles: the stage is lost.
  virtual void GameOver() = 0;
  // Pushes moves, score, missions and booster counts to the HUD.
  virtual void SetUI() = 0;

  // The booster chosen on the HUD for the next tap; its use clears the choice and closes the
  // booster's popup.
  virtual EUseItem GetSelectItem() const = 0;
  virtual void CancelItem() = 0;
  virtual void CloseItemPopup() = 0;

  // The in-stage tutorial's gate.
  virtual bool IsTutorialActive() const = 0;
  virtual void TutorialConditionClear(ETutorialCondition condition) = 0;
  virtual bool TutorialConditionCheck() const = 0;
  virtual bool IsTouchInTuto(int column, int row) const = 0;
  virtual bool IsSwapAbleInTuto(int column, int row, EDirection direction) const = 0;
  virtual void SetNextChapterBlock(GameBlock* block) = 0;
};

}  // namespace game

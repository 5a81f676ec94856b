#pragma once
// The rules of the stage in play: moves left, score, missions and the end-of-stage flags the
// play states read. Every block and obstacle counts its score and missions through here, and
// the board asks it whether the in-stage tutorial takes a tap.
//
// The HUD, the popups, the tutorial controller and the player record are optional scene
// objects; without them the calls that would reach them do nothing.

#include <vector>

#include "blocks/e_color.h"
#include "blocks/eid.h"
#include "engine/core/transform.h"
#include "foundation/block_info.h"
#include "foundation/mission_kind.h"
#include "foundation/singleton.h"
#include "foundation/stage_info.h"
#include "turn/e_tutorial_condition.h"

namespace game {

class GameBlock;

class StageManager : public Singleton<StageManager> {
 public:
  // The stage being played: 1 to TotalStage.
  inline static int StageNumber = 0;
  inline static const int TotalStage = 2000;
  // Mission items now flying to the HUD; the stage is not declared cleared while above 0.
  inline static int CollectAnimCount = 0;

  int PreScore = 0;
  int PreMoveCount = 0;
  int ComboCount = 0;
  bool VictoryLogicShow = false;
  bool BonusBombSettingEnd = false;
  bool VictoryPopupShow = false;
  bool GameClear = false;
  bool IsShowFiveCount = false;
  bool IsSkipOn = false;
  bool IsAddMoveCount = false;

  std::vector<MissionKindPtr> preMissions;
  std::vector<EID> collectIDs;
  std::vector<int> uiMissionCounts;
  StageInfo stageInfo;
  bool isEditorMode = false;
  int maxScore = 0;
  float maxScoreCache = 0.f;
  int star1Score = 0;
  int star2Score = 0;
  int star3Score = 0;
  int stageFailNumber = 0;
  int scoreLevel = 0;

  bool IsEditorMode() const { return isEditorMode; }
  void SetEditorMode(bool value) { isEditorMode = value; }
  // The stage record the board is built from: -1 selects the editor's working record.
  int RecordNumber() const { return isEditorMode ? -1 : StageNumber; }
  const StageInfo& GetStageInfo() const { return stageInfo; }

  // Stage start and end.
  void Init();
  void GameStart();
  void Clear();
  BlockInfoPtr GetBlockInfo() const;
  int GetBlockColorCount() const;
  const std::vector<MissionKindPtr>& GetMissions() const { return preMissions; }

  // Moves and score.
  void Move();
  void AddPreMoveCount();
  void AddScore(int score);
  void ShowScoreText(int score, int column, int row, EColor color);
  void SetUI() {}
  void SetScoreUI() {}
  void ComboEnd() { ComboCount = 0; }

  // Missions.
  void CollectMission(EID id, EColor color, engine::Transform* startTransform, int value);
  bool IsStageClear() const;
  bool IsMissionBeing(EID id) const;
  bool IsMissionClear(EID id) const;
  bool IsMissionClearInPreMap() const;

  // Warnings, results and the end of a cleared stage.
  void ShowFiveCountPopup();
  void SetShufflePopup() {}
  void ShowFailPopup() {}
  void ShowVictoryPopup() {}
  void ShowBonusBomb();
  void SkipClearBomb();
  void ShowClearPopup() {}
  void GameOver() {}

  // The tutorial gate: without a tutorial controller every tap is taken.
  bool IsTutorialActive() const { return false; }
  void TutorialConditionClear(ETutorialCondition /*condition*/) {}
  bool TutorialConditionCheck() const { return false; }
  bool IsTouchInTuto(int /*column*/, int /*row*/) const { return true; }
  void SetNextChapterBlock(GameBlock* /*block*/) {}
  void HideHand() {}

 private:
  engine::Routine BonusBombRoutine();
  MissionKind* FirstMissionOrNull(EID id, EColor color) const;
};

}  // namespace game

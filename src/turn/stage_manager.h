#pragma once
// The rules of the stage in play: moves left, score and stars, missions with their flights to
// the HUD, the end-of-stage flags the play states read, the results and the continues. Every
// block and obstacle counts its score and missions through here, and the board asks it whether
// the in-stage tutorial takes a tap.
//
// The HUD (through `PlayHud`, the only way to the screen), the flying mission item, the tutorial
// controller, the sound manager and the player record are optional scene objects; without them
// the calls that would reach them do nothing, and the rules themselves (counts, stars, results)
// still hold.

#include <vector>

#include "board/stage_info.h"
#include "board/stage_rules.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "foundation/block_info.h"
#include "foundation/e_color.h"
#include "foundation/e_tutorial_condition.h"
#include "foundation/e_use_item.h"
#include "foundation/eid.h"
#include "foundation/mission_kind.h"
#include "turn/play_hud.h"

namespace game {

class GameBlock;
class MissionCollectContainer;
class TutorialController;

class StageManager : public StageRules {
 public:
  // The play scene's stage rules, or nullptr. Asked by every play state and every frame of an
  // automatic run, so the cast is made again only when the stage rules are another object than
  // at the last ask (an object in place of a destroyed one reads as another).
  static StageManager* GetInstance() {
    StageRules* rules = StageRules::GetInstance();
    if (!rules) return nullptr;
    if (castFrom.Get() != rules) {
      castFrom = rules;
      castTo = dynamic_cast<StageManager*>(rules);
    }
    return castTo;
  }

  // The stage chosen to play (1 to TotalStage) is the play state's StageNumber.
  inline static const int TotalStage = 2000;

  // The coins a continue costs at offer number n (0 for the first offer of the stage).
  static int ContinuePrice(int offerNumber);

  int PreScore = 0;
  int PreMoveCount = 0;
  EUseItem SelectItem = EUseItem::NONE;
  int ComboCount = 0;
  bool VictoryLogicShow = false;
  bool BonusBombSettingEnd = false;
  bool VictoryPopupShow = false;
  bool GameClear = false;
  bool IsShowFiveCount = false;
  bool IsSkipOn = false;
  // The end bonus may still be skipped: the ceremony allows it, the clear result ends it.
  bool IsSkipAble = false;
  bool IsAddMoveCount = false;
  // The failure result has been opened (the continue offer declined, or no group after the
  // shuffles); the stage is over.
  bool MissionFailShow = false;

  // The play HUD, set by the scene; empty where there is none (the editor, headless tests).
  engine::Handle<PlayHud> gameUI;
  // The pictures of the flying mission items, set by the scene; without it they fly unseen.
  engine::Handle<MissionCollectContainer> missionCollect;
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

  int GetPreMoveCount() const override { return PreMoveCount; }
  bool IsEditorMode() const { return isEditorMode; }
  void SetEditorMode(bool value) { isEditorMode = value; }
  // The stage record the board is built from: -1 selects the editor's working record.
  int RecordNumber() const override;
  const StageInfo& GetStageInfo() const override { return stageInfo; }

  // Stage start and end.
  void Init();
  void GameStart();
  void Clear();
  BlockInfoPtr GetBlockInfo() const override;
  int GetBlockColorCount() const override;
  const std::vector<MissionKindPtr>& GetMissions() const override { return preMissions; }

  // Moves and score.
  void Move();
  void AddPreMoveCount();
  void AddScore(int score) override;
  // The score as a floating number over the cell ("ScoreText" from the pool); nothing without.
  void ShowScoreText(int score, int column, int row, EColor color) override;
  void SetUI() override;
  void SetScoreUI();
  void ComboEnd();

  // Missions.
  void CollectMission(EID id, EColor color, engine::Transform* startTransform, int value) override;
  void AddMissionCount(EID id) override;
  void CollectMovingMissionItem(int index);
  bool IsStageClear() const override;
  bool IsMissionBeing(EID id) const override;
  bool IsMissionClear(EID id) const override;
  // The first mission is done as far as the window's sub-map goes. On a relic stage the window
  // follows the relics meanwhile (and the camera with it).
  bool IsMissionClearInPreMap();

  // Warnings, results and continues.
  void ShowFiveCountPopup();
  void SetShufflePopup();
  // The HUD hides its play-only parts and opens the mission-complete overlay; false when no
  // overlay opened (no HUD, or none in the scene), so that no overlay will start the ceremony.
  bool ShowVictoryPopup();
  void ShowBonusBomb();
  void SkipClearBomb();
  void ShowClearPopup();
  void ShowFailPopup();
  void GameOver() override;
  void ContinueStage();
  void rewardContinue();
  // Extra moves at stage start after a rewarded advertisement.
  void AddStartMoveCount();
  void SetSkipText(bool visible);
  void ShowReward_PlayAdButton();
  // A button of the scene: the music pauses.
  void GiveUpStage();

  // Boosters of the HUD (item 1 HAMMER to 4 COLOR).
  void ClickItemButton(int item);
  EUseItem GetSelectItem() const override { return SelectItem; }
  void CancelItem() override;
  // The booster's popup closes through the HUD's back key.
  void CloseItemPopup() override;

  // --- The tutorial gate (stage_manager_tutorial.cpp) ---
  // Without a tutorial controller every tap and swap is taken and nothing else happens. A stage
  // has a tutorial to start when the stage names one and the controller read its chapters.
  bool TutorialCheck() const;
  void TutorialStart();
  // The back key: the chapter and the tutorial end.
  void TutorialEnd();
  void SetHandStatusExternal(bool visible);
  bool IsTutorialActive() const override;
  void TutorialConditionClear(ETutorialCondition condition) override;
  // The touch area behind the board.
  void TutorialBackgroundTouch();
  // The current chapter asks for a move on the board.
  bool TutorialConditionCheck() const override;
  bool IsSwapAbleInTuto(int column, int row, EDirection direction) const override;
  bool IsTouchInTuto(int column, int row) const override;
  void SetNextChapterBlock(GameBlock* block) override;
  // A move starts: the hand, the text box and the spotlight close.
  void HideHand();
  TutorialController* Tutorial() const { return tutorialController.Get(); }

  // The in-stage tutorial, set by the scene; empty where there is none (the editor, tests).
  engine::Handle<TutorialController> tutorialController;

 private:
  // The stage rules GetInstance last cast, and what the cast gave.
  inline static engine::Handle<StageRules> castFrom;
  inline static StageManager* castTo = nullptr;
  engine::Routine BonusBombRoutine();
  engine::RoutineHandle bonusBombRoutine;
  // Slot of the first mission of that kind (for NORMAL only, also of that colour), or -1.
  int MissionSlot(EID id, EColor color) const;
  void AddShownCount(int slot, int delta);
  void ShowCollectBlockAnim(int slot, EID id, EColor color, engine::Transform* startTransform, int value);
  void ShowMissionFail();
  int ItemCount(EUseItem item) const;
  // After a continue: taps are taken again (and, after a paid one, every block's collider is on).
  void OpenTapsAgain(bool colliders);
};

}  // namespace game

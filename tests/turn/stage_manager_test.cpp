#include "turn/stage_manager.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "foundation/data_container.h"
#include "foundation/stage_encoding.h"
#include "foundation/stage_map_data.h"

namespace game {
namespace {

// A play scene holding only the stage data and the stage rules, on the editor's working record.
struct StageRig {
  engine::World world;
  DataContainer* data = nullptr;
  StageManager* stage = nullptr;

  explicit StageRig(const StageMapData& record) {
    data = &world.CreateObject("DataContainer").AddComponent<DataContainer>();
    stage = &world.CreateObject("StageManager").AddComponent<StageManager>();
    data->LoadTestMapData(record);
    stage->SetEditorMode(true);
    stage->Init();
    stage->GameStart();
  }
};

StageMapData Record(int moves, std::vector<int> missions) {
  StageMapData record;
  record.moveCount = moves;
  record.mapSize = 11;
  record.basicBlocks = {EncodeSpawn(0, 0, 50), EncodeSpawn(0, 1, 50)};
  record.missions = std::move(missions);
  return record;
}

TEST(StageManager, GameStartSetsMovesAndTheStarThresholdsFromTheMoveCount) {
  struct Case {
    int moves;
    int star1, star2, star3, max;
  };
  for (const Case c : {Case{20, 4000, 8000, 12000, 16000}, Case{1, 200, 400, 600, 800}, Case{0, 0, 0, 0, 0}}) {
    StageRig rig(Record(c.moves, {}));
    EXPECT_EQ(rig.stage->PreMoveCount, c.moves);
    EXPECT_EQ(rig.stage->star1Score, c.star1);
    EXPECT_EQ(rig.stage->star2Score, c.star2);
    EXPECT_EQ(rig.stage->star3Score, c.star3);
    EXPECT_EQ(rig.stage->maxScore, c.max);
    EXPECT_EQ(rig.stage->PreScore, 0);
  }
}

TEST(StageManager, AStageOfZeroMovesKeepsAnEmptyScoreBarInsteadOfDividingByZero) {
  StageRig rig(Record(0, {}));
  EXPECT_EQ(rig.stage->maxScoreCache, 0.f);
}

TEST(StageManager, MissionsCountDownByKindAndForPlainBlocksByColourOnly) {
  StageRig rig(Record(10, {EncodeMission(0, 1, 2), EncodeMission(static_cast<int>(EID::BOX), 0, 1)}));
  StageManager& stage = *rig.stage;
  ASSERT_EQ(stage.preMissions.size(), 2u);
  struct Case {
    EID id;
    EColor color;
    int yellowLeft, boxLeft;
  };
  const Case steps[] = {
      {EID::NORMAL, EColor::RED, 2, 1},     // a plain block of another colour does not count
      {EID::NORMAL, EColor::YELLOW, 1, 1},  //
      {EID::BOX, EColor::BLUE, 1, 0},       // any colour counts for other kinds
      {EID::BOX, EColor::NONE, 1, 0},       // a finished mission stays at 0
      {EID::GOLD, EColor::NONE, 1, 0},      // a kind without a mission changes nothing
      {EID::NORMAL, EColor::YELLOW, 0, 0},
  };
  for (const Case& s : steps) {
    EXPECT_FALSE(stage.IsStageClear());
    stage.CollectMission(s.id, s.color, nullptr, 0);
    EXPECT_EQ(stage.preMissions[0]->count, s.yellowLeft);
    EXPECT_EQ(stage.preMissions[1]->count, s.boxLeft);
    EXPECT_EQ(stage.uiMissionCounts[0], s.yellowLeft);
  }
  EXPECT_TRUE(stage.IsStageClear());
  EXPECT_TRUE(stage.IsMissionClear(EID::BOX));
  EXPECT_TRUE(stage.IsMissionBeing(EID::NORMAL));
  EXPECT_FALSE(stage.IsMissionBeing(EID::GOLD));
}

TEST(StageManager, AMoveCostsOneAndAStageWithoutMissionsIsClear) {
  StageRig rig(Record(3, {}));
  rig.stage->Move();
  EXPECT_EQ(rig.stage->PreMoveCount, 2);
  EXPECT_TRUE(rig.stage->IsStageClear());
}

TEST(StageManager, SkippingTheBonusScores2000PerMoveLeft) {
  StageRig rig(Record(7, {}));
  rig.stage->AddScore(150);
  rig.stage->SkipClearBomb();
  EXPECT_EQ(rig.stage->PreScore, 150 + 7 * 2000);
  EXPECT_EQ(rig.stage->PreMoveCount, 7);
  EXPECT_TRUE(rig.stage->IsSkipOn);
}

TEST(StageManager, TheBonusRoutineSpendsOneMoveEveryTenthOfASecondThenReportsTheEnd) {
  StageRig rig(Record(3, {}));
  StageManager& stage = *rig.stage;
  stage.ShowBonusBomb();
  EXPECT_EQ(stage.PreMoveCount, 2);  // the first missile leaves at once
  int frames = 0;
  while (!stage.BonusBombSettingEnd && frames < 100) {
    rig.world.Step(0.05f);
    ++frames;
  }
  EXPECT_EQ(stage.PreMoveCount, 0);
  EXPECT_TRUE(stage.BonusBombSettingEnd);
  EXPECT_EQ(frames, 6);  // 3 missiles 0.1 s apart, then the end after the last wait
}

}  // namespace
}  // namespace game

// The editor's automatic test series: the loop plays by itself, and each try of a stage is
// recorded with its clears and the moves left.

#include "editor/editor_auto_mode_controll.h"

#include <gtest/gtest.h>

#include "foundation/play_state.h"
#include "turn/auto_play.h"
#include "turn/turn_world.h"

namespace game::testing {
namespace {

TEST(EditorAutoModeControll, TheFullSeriesRecordsEachFailureAndClearOfItsStage) {
  EditorAutoModeControll::_isAutoMode = true;
  EditorAutoModeControll::_isAutoFull = true;
  TurnWorld w(PlainStage(WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), 1));
  EditorAutoModeControll::Attach(w.world);
  ASSERT_GE(w.StepUntil([&] { return w.stageRules->PreMoveCount == 0 && w.IsWaiting(); }, 3000), 0);
  auto& records = EditorAutoModeControll::_isChallengeInfo;
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(EditorAutoModeControll::_isStartStage, 1);
  EXPECT_EQ(records[0]._isStage, 1);
  EXPECT_EQ(records[0]._isChallenge_Count, 1);
  EXPECT_EQ(records[0]._isClearCount, 0);
  EXPECT_TRUE(records[0].RemainMoveCount.empty());

  // A clear whose mission items are still flying is recorded when the last one lands.
  w.stageRules->PreMoveCount = 4;
  w.stageRules->preMissions[0]->count = 0;
  w.play().CollectAnimCount.Raise();
  w.logic->ChangeLogicStates_WaitUserInput();
  w.StepFrames(5);
  EXPECT_EQ(records[0]._isChallenge_Count, 1);
  w.play().CollectAnimCount.Lower();
  w.StepFrames(1);
  EXPECT_EQ(w.StateName(), "VICTORY_BOMB");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]._isChallenge_Count, 2);
  EXPECT_EQ(records[0]._isClearCount, 1);
  EXPECT_EQ(records[0].RemainMoveCount, (std::vector<int>{4}));
}

TEST(EditorAutoModeControll, OnlyTheFullSeriesKeepsRecordsButEitherFlagTapsByItself) {
  struct Case {
    bool autoMode, autoFull;
    bool taps, records;
  };
  for (const Case c : {Case{true, false, true, false}, Case{false, true, true, false}, Case{false, false, false, false},
                       Case{true, true, true, true}}) {
    engine::World world;
    EditorAutoModeControll::_isAutoMode = c.autoMode;
    EditorAutoModeControll::_isAutoFull = c.autoFull;
    EditorAutoModeControll::_isChallengeInfo.clear();
    EditorAutoModeControll::Attach(world);
    const AutoPlay& autoPlay = AutoPlay::Of(world);
    EXPECT_EQ(autoPlay.tapsByItself, c.taps);
    autoPlay.onStageEnd(3, false, 0);
    EXPECT_EQ(EditorAutoModeControll::_isChallengeInfo.size(), c.records ? 1u : 0u);
  }
  EditorAutoModeControll::_isAutoMode = false;
  EditorAutoModeControll::_isAutoFull = false;
  EditorAutoModeControll::_isChallengeInfo.clear();
}

// The series' next play, from a stage and the tries already made of it.
TEST(EditorAutoModeControll, TheSeriesTriesEachStageItsCountThenGoesOnAndEnds) {
  struct Case {
    std::vector<int> list;
    int stage, nowCount;
    int nextStage;
    const char* scene;
    bool listKept;
  };
  for (const Case& c : {
           Case{{5, 9}, 5, 3, 5, "GameScene", true},      // tries left: the same stage again
           Case{{5, 9}, 5, 9, 9, "GameScene", true},      // its tries made: the next of the list
           Case{{5, 9}, 9, 9, 9, "MainScene", false},     // the last of the list: the end
           Case{{7}, 7, 9, 8, "GameScene", true},         // a list of one runs on by number
           Case{{7}, 2000, 9, 2000, "MainScene", false},  // and ends after the game's last stage
           Case{{}, 4, 9, 4, "MainScene", false},         // nothing to go on with
           Case{{5, 9}, 3, 9, 5, "GameScene", true},      // a stage off the list starts it from the top
       }) {
    engine::World world;
    EditorAutoModeControll::TestCount = 9;
    EditorAutoModeControll::TestStageList = c.list;
    EditorAutoModeControll::NowCount = c.nowCount;
    PlayState::Of(world).StageNumber = c.stage;
    const SeriesStep next = EditorAutoModeControll::NextPlay(world);
    EXPECT_EQ(next.scene, c.scene) << c.stage;
    EXPECT_EQ(next.image, std::string(c.scene) == "MainScene" ? 100 : 0);
    EXPECT_EQ(PlayState::Of(world).StageNumber, c.nextStage) << c.stage;
    EXPECT_EQ(EditorAutoModeControll::NowCount, c.nowCount < 9 ? c.nowCount + 1 : 0);
    EXPECT_EQ(!EditorAutoModeControll::TestStageList.empty(), c.listKept) << c.stage;
  }
  EditorAutoModeControll::TestStageList.clear();
  EditorAutoModeControll::NowCount = 0;
}

TEST(EditorAutoModeControll, OnlyASeriesOverStagesChoosesTheNextPlay) {
  for (const bool series : {true, false}) {
    engine::World world;
    EditorAutoModeControll::_isAutoMode = series;
    EditorAutoModeControll::Attach(world);
    EXPECT_EQ(AutoPlay::Of(world).IsSeries(), series);
  }
  EditorAutoModeControll::_isAutoMode = false;
}

}  // namespace
}  // namespace game::testing

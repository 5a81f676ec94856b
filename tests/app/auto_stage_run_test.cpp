#include "app/auto_stage_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/resources/resources.h"
#include "scenes/designed_stages.h"
#include "scenes/game_scene.h"
#include "scenes/scene_registry.h"
#include "turn/auto_play.h"
#include "turn/turn_world.h"

namespace game::testing {
namespace {

TEST(AutoStageRun, AClearIsReportedWhenTheClearResultOpensWithTheBonusInItsScore) {
  struct Case {
    int moves;
    std::vector<CellPosition> reds;  // the board's only group
    int score;                       // 0: more than the group and the missiles' 1500 each
    int movesLeft, stars;
  };
  // Four reds score 4 x 50 = 200: exactly the first star on a 1-move stage. Two score 100, no
  // star, yet a cleared stage has the one star its result shows. On a 3-move stage the 2 moves
  // left become missiles of 1500 each, whose rockets then go off: three stars.
  const std::vector<CellPosition> four{{6, 5}, {6, 6}, {6, 7}, {6, 8}};
  const std::vector<CellPosition> two{{6, 7}, {6, 8}};
  for (const Case& c : {Case{1, four, 200, 0, 1}, Case{1, two, 100, 0, 1}, Case{3, four, 0, 2, 3}}) {
    std::vector<std::string> rows = NoGroupPattern();
    for (const CellPosition p : c.reds) rows[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)] = 'R';
    TurnWorld w(PlainStage(rows, c.moves, {RedMission(static_cast<int>(c.reds.size()))}));
    const StageRunResult result = PlayStageAutomatically(w.world, "GameScene", 1, 3600);
    // The run loads the play scene afresh: its stage rules are the scene's new ones.
    const StageManager& rules = *StageManager::GetInstance();
    EXPECT_TRUE(result.ended);
    EXPECT_TRUE(result.cleared);
    EXPECT_TRUE(rules.GameClear) << "the clear result has opened";
    EXPECT_EQ(rules.PreMoveCount, 0) << "the bonus has spent every move";
    EXPECT_EQ(result.movesLeft, c.movesLeft) << "the moves left when the stage was cleared";
    if (c.score) {
      EXPECT_EQ(result.score, c.score);
    } else {
      EXPECT_GT(result.score, 200 + c.movesLeft * 1500) << "the missiles' rockets go off too";
    }
    EXPECT_EQ(result.score, rules.PreScore);
    EXPECT_EQ(result.stars, c.stars) << c.moves;
    EXPECT_EQ(FormatStageResult(result),
              "stage 1: cleared moves_left=" + std::to_string(c.movesLeft) + " score=" + std::to_string(result.score) +
                  " stars=" + std::to_string(c.stars) + " frames=" + std::to_string(result.frames));
  }
}

TEST(AutoStageRun, OutOfMovesTheContinueIsDeclinedAndTheStageFails) {
  TurnWorld w(PlainStage(FourRedsAtTheBottom(), 2));  // a mission no move can finish
  const StageRunResult result = PlayStageAutomatically(w.world, "GameScene", 1, 3600);
  EXPECT_TRUE(result.ended);
  EXPECT_FALSE(result.cleared);
  EXPECT_EQ(result.movesLeft, 0);
  EXPECT_GE(result.score, 200);
  EXPECT_EQ(FormatStageResult(result).rfind("stage 1: failed moves_left=0 score=", 0), 0u);
  EXPECT_FALSE(AutoPlay::Of(w.world).tapsByItself) << "the automatic player is switched off again";
}

TEST(AutoStageRun, TheSameSeedPlaysTheSameStage) {
  std::string lines[2];
  for (std::string& line : lines) {
    TurnWorld w(PlainStage({}, 6), /*seed=*/5);
    line = FormatStageResult(PlayStageAutomatically(w.world, "GameScene", 1, 36000));
  }
  EXPECT_EQ(lines[0], lines[1]);
}

// A world that never draws leaves out what only the eye sees (previews, what is drawn over
// what, particles, flights along their curves): the play of every designed stage (its moves,
// score and frames) is the same.
TEST(AutoStageRun, AWorldThatNeverDrawsPlaysTheSameStages) {
  const std::filesystem::path previous = engine::Resources::Root();
  engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
  for (const int stage : testing::DesignedStages()) {
    SCOPED_TRACE(stage);
    std::string lines[2];
    for (const bool draws : {true, false}) {
      engine::LogCapture quiet;  // the sprite tables name sprites no atlas has drawn
      engine::World world;
      world.SetDraws(draws);
      lumora::RegisterScenes(world);
      engine::Random::InitState(1);
      const StageRunResult result = PlayStageAutomatically(world, kGameSceneName, stage, 60 * 60 * 10);
      EXPECT_TRUE(result.ended);
      lines[draws ? 0 : 1] = FormatStageResult(result);
    }
    EXPECT_EQ(lines[0], lines[1]);
  }
  engine::Resources::SetRoot(previous);
}

TEST(AutoStageRun, AStageThatDoesNotEndInTimeIsReportedUnfinished) {
  TurnWorld w(PlainStage(FourRedsAtTheBottom(), 20));
  const StageRunResult result = PlayStageAutomatically(w.world, "GameScene", 1, 10);
  EXPECT_FALSE(result.ended);
  EXPECT_EQ(result.frames, 10);
  EXPECT_EQ(FormatStageResult(result).find("unfinished"), 9u);
}

}  // namespace
}  // namespace game::testing

// The shuffle of the window's plain blocks when no group can be tapped: its limit of tries, the
// failure after it, and the glide of the last arrangement into place.

#include <gtest/gtest.h>

#include "turn/turn_world.h"

namespace game::testing {
namespace {

// A window of plain blocks on cells apart from each other (every other cell is VOID), so that
// no arrangement makes a group, but for the two cells side by side at the top left when
// `pair` holds: then a group comes only when both reds land there.
StageMapData ApartCells(bool pair) {
  const std::vector<CellPosition> cells =
      pair ? std::vector<CellPosition>{{0, 0}, {1, 0}, {3, 0}, {5, 0}, {7, 0}, {0, 2}, {2, 2}}
           : std::vector<CellPosition>{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {0, 2}, {2, 2}, {4, 2}};
  const std::string colours = pair ? "RYRGBPO" : "RRYYGGB";
  StageLayout layout{.blocks = std::vector<std::string>(9, std::string(9, '.'))};
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) layout.tiles.push_back({{x, y}, {ETileKind::VOID, EDirection::DOWN}});
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const CellPosition p = cells[i];
    layout.tiles.push_back({p, {ETileKind::END, EDirection::DOWN}});
    layout.blocks[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)] = colours[i];
  }
  return BuildStage(layout);
}

TEST(Shuffle, WithNoGroupPossibleItGivesUpAfterFiftyTwoArrangementsAndTheLastGlidesIntoPlace) {
  TurnWorld w(ApartCells(/*pair=*/false));
  // The first wait finds no group and starts the shuffle itself.
  ASSERT_GE(w.StepUntil([&] { return w.board->ShuffleOn; }, 60), 0);
  ASSERT_GE(w.StepUntil([&] { return !w.board->ShuffleOn; }, 120), 0);
  EXPECT_EQ(w.board->ShuffleTries(), 52);
  EXPECT_TRUE(w.stageRules->MissionFailShow) << "the stage is lost";
  w.StepFrames(16);  // the 0.22 s glide
  for (GameTile* cell : w.board->Tiles()) {
    if (const GameBlock* b = cell->NormalBlock()) {
      EXPECT_EQ(b->Tile(), cell);
      EXPECT_LT((b->transform().Position() - cell->GetPosition()).SqrMagnitude(), 1e-6f) << "glided into place";
    }
  }
}

TEST(Shuffle, AGroupInTheLastArrangementIsPlayedNotLost) {
  // Two reds among seven cells meet on the one pair of neighbouring cells in one arrangement of
  // 21; a seed is looked for whose shuffle finds that only on its last arrangement.
  TurnWorld w(ApartCells(/*pair=*/true));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  int lastWithGroup = 0;
  int lastWithout = 0;
  for (std::uint64_t seed = 1; seed <= 4000 && (!lastWithGroup || !lastWithout); ++seed) {
    w.stageRules->MissionFailShow = false;
    engine::Random::InitState(seed);
    w.board->SetShuffleTile();
    ASSERT_GE(w.StepUntil([&] { return !w.board->ShuffleOn; }, 120), 0);
    if (w.board->ShuffleTries() != 52) continue;
    const bool grouped = w.registry->BlastHintCheck_Bool();
    w.registry->ClearPopCondition();
    EXPECT_EQ(w.stageRules->MissionFailShow, !grouped) << "seed " << seed;
    ++(grouped ? lastWithGroup : lastWithout);
  }
  EXPECT_GT(lastWithGroup, 0) << "no seed gave a group on the last arrangement";
  EXPECT_GT(lastWithout, 0);
}

}  // namespace
}  // namespace game::testing

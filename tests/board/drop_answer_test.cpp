// A cell keeps its answer of whether a falling block may come in. Through every change of its
// blocks (their drop mark, their rules, their going back to the pool or away, a block listed on
// two cells) and of the cell itself, the kept answer of every cell is the one its blocks give
// when asked afresh.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/designed_stage_play.h"
#include "foundation/block_property.h"
#include "scenes/designed_stages.h"
#include "turn/turn_world.h"

namespace game::testing {
namespace {

// Every cell whose kept answer differs from the one its blocks give now, or whose quick test of
// the cell below differs from that cell's whole test.
std::vector<std::string> StaleCells(const TileManager& board) {
  std::vector<std::string> stale;
  for (const GameTile* cell : board.Tiles()) {
    const GameTile* below = cell->DropNeighbourOrNull();
    const bool belowLeaves = below && below->TileKind() != ETileKind::START && below->IsDropAble(cell->DropDirection());
    if (cell->IsDroppedAble() != cell->IsDroppedAbleFromBlocks() || cell->BlockBelowMayLeave() != belowLeaves) {
      stale.push_back(std::to_string(cell->Matrix().x) + "," + std::to_string(cell->Matrix().y));
    }
  }
  return stale;
}

void AskEveryCell(const TileManager& board) {
  for (const GameTile* cell : board.Tiles()) cell->IsDroppedAble();
}

BlockProperty Rules(EDepth depth, bool othersDrop) {
  BlockProperty p = BlockProperty::PlainBlockDefaults();
  p.depth = depth;
  p.moveProperty.AnotherDrop = othersDrop;
  return p;
}

struct Op {
  // 'm' / 'u': the drop mark of the cell's plain block on / off; 'h': hold that block and take it
  // off the cell; 'a': add the held block to the cell; 'r': its rules refuse falling blocks;
  // 'f': it moves to the floor layer; 'p': it goes back to the pool while still listed; 'g': a
  // block from the pool is set up and added; 'x': it is destroyed; 'c': the cell is cleared;
  // 's': the cell becomes a START cell; 't': the held block is listed here as well.
  char what;
  int x = 4;
  int y = 7;
};

TEST(CellDropAnswer, StaysTheAnswerOfTheCellsBlocksThroughEveryChange) {
  const std::vector<std::pair<std::string, std::vector<Op>>> cases = {
      {"the drop mark on and off", {{'m'}, {'u'}, {'m'}, {'m', 4, 8}, {'u', 4, 8}}},
      {"a block taken off and put back", {{'m'}, {'h'}, {'a'}, {'u'}, {'h'}, {'a', 4, 8}}},
      {"rules that refuse falling blocks, then the floor layer", {{'r'}, {'m'}, {'u'}, {'f'}, {'r', 4, 8}}},
      {"a block back to the pool while listed, then handed out again", {{'m'}, {'p'}, {'g', 4, 6}, {'m', 4, 6}}},
      {"a listed block destroyed", {{'m'}, {'x'}, {'g'}, {'u'}}},
      {"a cell cleared, then given a block again", {{'m'}, {'c'}, {'g'}, {'m'}, {'c', 4, 8}}},
      {"a cell that becomes a START cell", {{'m'}, {'s'}, {'u'}}},
      {"one block listed on two cells, as in a tunnel's hop",
       {{'h', 4, 6}, {'a', 4, 6}, {'t', 4, 7}, {'m', 4, 6}, {'u', 4, 6}, {'r', 4, 6}, {'p', 4, 6}}},
  };
  for (const auto& [name, ops] : cases) {
    SCOPED_TRACE(name);
    TurnWorld w(PlainStage(NoGroupPattern(), 20));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    engine::Handle<GameBlock> held;
    for (const Op op : ops) {
      AskEveryCell(*w.board);
      GameTile& cell = w.Cell(op.x, op.y);
      GameBlock* plain = cell.NormalBlock();
      switch (op.what) {
        case 'm':
        case 'u':
          ASSERT_NE(plain, nullptr);
          plain->SetIsDropped(op.what == 'm');
          break;
        case 'h':
          held = plain;
          cell.RemoveBlock(plain);
          break;
        case 'a':
          cell.AddBlock(held.Get());
          break;
        case 'r':
        case 'f': {
          const BlockProperty rules = Rules(op.what == 'r' ? EDepth::NORMAL : EDepth::FLOOR, op.what == 'f');
          GameBlock* b = held ? held.Get() : plain;
          ASSERT_NE(b, nullptr);
          b->SetProperty(&rules);
          break;
        }
        case 'p': {
          GameBlock* b = held ? held.Get() : plain;
          ASSERT_NE(b, nullptr);
          b->Clear();
          break;
        }
        case 'g': {
          GameBlock* fresh = w.registry->GetGameBlockOrNull(EID::NORMAL);
          ASSERT_NE(fresh, nullptr);
          fresh->Init();
          fresh->Setting(EColor::RED, EID::NORMAL, 1, 0);
          fresh->SetProperty(nullptr);
          fresh->SetTile(&cell);
          cell.AddBlock(fresh);
          break;
        }
        case 'x':
          ASSERT_NE(plain, nullptr);
          w.world.Destroy(&plain->gameObject());
          w.StepFrames(1);
          break;
        case 'c':
          cell.Clear();
          break;
        case 's':
          cell.Setting(op.x, op.y, ETileKind::START, cell.DropDirection());
          break;
        case 't':
          cell.AddBlock(held.Get());
          break;
      }
      EXPECT_EQ(StaleCells(*w.board), std::vector<std::string>{})
          << "after " << op.what << " at " << op.x << "," << op.y;
    }
  }
}

// The designed stages played to their end: after every frame each cell's kept answer is still
// the one its blocks give.
TEST(CellDropAnswer, StaysRightFrameByFrameThroughEveryDesignedStage) {
  for (const int stage : DesignedStages()) {
    SCOPED_TRACE(stage);
    long long staleFrames = 0;
    const StageRunResult result = PlayDesignedStage(stage, [&](long long frame) {
      const TileManager* board = TileManager::GetInstance();
      if (!board) return;
      const std::vector<std::string> stale = StaleCells(*board);
      if (stale.empty()) return;
      if (++staleFrames <= 3) ADD_FAILURE() << "frame " << frame << ": cell " << stale.front();
    });
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(staleFrames, 0);
  }
}

}  // namespace
}  // namespace game::testing

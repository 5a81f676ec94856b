// The swipe on a cell: its block and the neighbour's change places only when both cells allow
// swaps, taps are open, neither is swapping already and the neighbour lies in the window.

#include <gtest/gtest.h>

#include "turn/turn_world.h"

namespace game::testing {
namespace {

TEST(CellSwap, TheSwipeSwapsOnlyWhatTheGateLets) {
  struct Case {
    const char* name;
    CellPosition from;
    EDirection toward;
    bool tapsOpen;
    bool swapping;
    std::vector<StageObject> objects;
    bool swaps;
  };
  const StageObject box{5, 4, static_cast<int>(EID::BOX), 0, 6, 1};
  const Case cases[] = {
      {"two plain neighbours", {4, 4}, EDirection::RIGHT, true, false, {}, true},
      {"taps closed", {4, 4}, EDirection::RIGHT, false, false, {}, false},
      {"the cell is swapping already", {4, 4}, EDirection::RIGHT, true, true, {}, false},
      {"off the edge of the board", {8, 4}, EDirection::RIGHT, true, false, {}, false},
      {"toward no neighbour", {4, 4}, EDirection::NONE, true, false, {}, false},
      {"a box does not swap", {4, 4}, EDirection::RIGHT, true, false, {box}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TurnWorld w(BuildStage({.blocks = QuietPattern(), .objects = c.objects}));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    w.registry->IsSwapAble = c.tapsOpen;
    GameTile& cell = w.Cell(c.from.x, c.from.y);
    cell.SetIsSwap(c.swapping);
    GameBlock* mine = cell.NormalBlock();
    cell.Swap(c.toward);
    EXPECT_EQ(w.registry->IsSwapHeld(), c.swaps);
    if (!c.swaps) continue;
    EXPECT_EQ(w.registry->FirstBlock(), mine);
    EXPECT_EQ(w.registry->SecondBlock(), w.Plain(5, 4));
    EXPECT_TRUE(w.Cell(5, 4).IsSwap());
    w.StepFrames(15);
    EXPECT_EQ(w.Plain(5, 4), mine);
  }
}

}  // namespace
}  // namespace game::testing

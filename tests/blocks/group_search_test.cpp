// The group search over a board of several sub-maps: between runs it keeps a list of the
// window's blocks and of its own marks instead of walking every block, and after each kind of
// change it must find, and clear, what a walk of every block finds.

#include <gtest/gtest.h>

#include <functional>

#include "blocks/block_manager_test_access.h"
#include "turn/turn_world.h"

namespace game::testing {
namespace {

// Two sub-maps, one above the other, the window on the upper one; each holds groups.
StageLayout TwoSubMapsWithGroups() {
  StageLayout layout{.mapSize = 12, .multimapOrder = {0, 1}};
  layout.blocks = WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}});
  std::vector<std::string> below = WithCells(NoGroupPattern(), 'O', {{2, 3}, {3, 3}});
  below[5][6] = 'h';  // a lone rocket is a group of its own
  for (const auto& row : below) layout.blocks.push_back(row);
  layout.missions = {EncodeMission(static_cast<int>(EID::GOLD), 0, 1)};
  return layout;
}

std::vector<const GameBlock*> Marked(const BlockManager& registry) {
  std::vector<const GameBlock*> marked;
  for (const GameBlock* b : registry.Blocks()) {
    if (b->IsMatchMark) marked.push_back(b);
  }
  return marked;
}

// Moves the plain block of `from` onto the emptied cell `to`.
void MoveBlock(TurnWorld& w, CellPosition from, CellPosition to) {
  if (w.Plain(to.x, to.y)) w.ClearBlock(to.x, to.y);
  GameBlock* b = w.Plain(from.x, from.y);
  w.Cell(from.x, from.y).RemoveBlock(b);
  b->SetTile(&w.Cell(to.x, to.y));
}

TEST(GroupSearch, TheWindowListFindsWhatAWalkOfEveryBlockFinds) {
  struct Step {
    const char* what;
    std::function<void(TurnWorld&)> change;
    bool byWindowList;  // the search after it reads the window's list
  };
  const std::vector<Step> steps{
      {"nothing changed", [](TurnWorld&) {}, true},
      {"a block recoloured into a group", [](TurnWorld& w) { w.Plain(5, 8)->Setting(EColor::RED, EID::NORMAL, 1, 0); },
       true},
      {"a group's block taken off", [](TurnWorld& w) { w.ClearBlock(4, 7); }, true},
      {"a new rocket put on the emptied cell",
       [](TurnWorld& w) {
         GameBlock* b = w.registry->GetGameBlockOrNull(EID::HORIZONTAL);
         w.registry->SetUpNewBlock(*b, w.Cell(4, 7), EID::HORIZONTAL, EColor::NONE, 1, 0);
       },
       true},
      {"a block of the window moved below it",
       [](TurnWorld& w) {
         MoveBlock(w, {4, 8}, {4, 12});
       },
       true},
      {"a rocket from below moved into the window",
       [](TurnWorld& w) {
         MoveBlock(w, {6, 14}, {6, 2});
       },
       true},
      {"a block moved inside the window",
       [](TurnWorld& w) {
         MoveBlock(w, {6, 2}, {4, 8});
       },
       true},
      {"a line test's marks", [](TurnWorld& w) { w.registry->PopCheck(false); }, false},
      {"the window moved on", [](TurnWorld& w) { w.board->GoNextMap(); }, false},
      {"a block taken off in the new window", [](TurnWorld& w) { w.ClearBlock(2, 12); }, true},
      {"the window moved back", [](TurnWorld& w) { w.board->Up(); }, false},
      {"every block cleared", [](TurnWorld& w) { w.registry->Clear(); }, false},
  };
  TurnWorld w(BuildStage(TwoSubMapsWithGroups()));
  ASSERT_GE(
      w.StepUntil([&] { return w.IsWaiting() && w.board->IsMultiCameraWorkEnd() && !w.play().CameraIsMoving; }, 2400),
      0);
  w.registry->BlastHintCheck();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change(w);
    EXPECT_EQ(BlockManagerTestAccess::SearchesByWindowList(*w.registry, *w.board), s.byWindowList);
    GameBlock* const hint = w.registry->BlastHintCheck();
    const auto groups = w.registry->PopList();
    const auto marked = Marked(*w.registry);
    BlockManagerTestAccess::ForgetWindowList(*w.registry);
    EXPECT_EQ(w.registry->BlastHintCheck(), hint);
    EXPECT_EQ(w.registry->PopList(), groups);
    EXPECT_EQ(Marked(*w.registry), marked);
    // The clear of the pop flags takes off the search's marks, whichever way it knows of them.
    w.registry->BlastHintCheck();
    w.registry->ClearPopCondition();
    EXPECT_TRUE(Marked(*w.registry).empty());
  }
}

}  // namespace
}  // namespace game::testing

// One gravity pass along the drop lanes: who falls where, and what stops a fall.

#include <gtest/gtest.h>

#include <map>

#include "turn/turn_world.h"

namespace game::testing {
namespace {

// The three 'R' cells touch one another, which gives the pattern one group. The blocks are then
// laid out as written, since a board without a group is rearranged when it is built.
std::vector<std::string> Board() {
  return WithCells(NoGroupPattern(), 'R', {{0, 6}, {0, 7}, {0, 8}});
}

// The blocks of a column, by the row they stand on now.
std::map<int, engine::Handle<GameBlock>> Column(TurnWorld& w, int x) {
  // A row without a plain block gets no entry, so the map holds just the rows that were filled
  // when it was taken.
  std::map<int, engine::Handle<GameBlock>> column;
  for (int y = 0; y < 9; ++y) {
    if (GameBlock* b = w.Plain(x, y)) column[y] = b;
  }
  return column;
}

TEST(Gravity, OnePassMovesEveryBlockAboveTheGapsAsFarAsItCanEachAlongItsOwnPath) {
  TurnWorld w(PlainStage(Board(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.ClearBlock(4, 3);
  w.ClearBlock(4, 6);
  // Taken before the pass, because Drop changes which cell lists a block while the handles keep
  // following the same blocks.
  auto before = Column(w, 4);
  w.board->Drop();
  struct Case {
    int from, to;
    std::size_t points;
  };
  // Rows 4 and 5 lie above one gap, row 6, and move one cell. Rows 0 to 2 lie above both gaps and
  // move two. Row 7 has a filled cell below it, so its path stays empty.
  for (const Case c : {Case{5, 6, 1}, Case{4, 5, 1}, Case{2, 4, 2}, Case{1, 3, 2}, Case{0, 2, 2}, Case{7, 7, 0}}) {
    SCOPED_TRACE(c.from);
    GameBlock* b = before[c.from].Get();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Tile(), &w.Cell(4, c.to));
    EXPECT_EQ(b->Destination().size(), c.points);
  }
  // The two gaps end up at the top of the column: Drop moves blocks that exist and puts no new
  // ones in their place.
  EXPECT_EQ(w.Plain(4, 0), nullptr);
  EXPECT_EQ(w.Plain(4, 1), nullptr);
}

TEST(Gravity, AFallStopsAtABarricadeEvenAfterPassingEmptyCells) {
  StageLayout layout{.blocks = Board()};
  layout.objects = {{4, 6, static_cast<int>(EID::BARRICADE), 0, 0, 0}};  // closes the top edge of (4, 6)
  TurnWorld w(BuildStage(layout));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  // Four empty cells open below row 3. Without the barricade the block there would reach row 7;
  // the closed edge between rows 5 and 6 ends its fall at row 5.
  for (int y : {4, 5, 6, 7}) w.ClearBlock(4, y);
  const engine::Handle<GameBlock> third(w.Plain(4, 3));
  const engine::Handle<GameBlock> bottom(w.Plain(4, 8));
  w.board->Drop();
  EXPECT_EQ(third->Tile(), &w.Cell(4, 5)) << "two empty cells passed, the barricade holds it";
  EXPECT_EQ(w.Plain(4, 6), nullptr);
  EXPECT_EQ(w.Plain(4, 7), nullptr);
  EXPECT_EQ(bottom->Tile(), &w.Cell(4, 8));
}

TEST(Gravity, AnEndCellKeepsItsBlockWhateverLiesBelow) {
  StageLayout layout{.blocks = Board()};
  // An END cell is the last of its lane, so the cell under it belongs to no path a block could
  // take from here.
  layout.tiles = {{{4, 5}, {ETileKind::END, EDirection::DOWN}}};
  TurnWorld w(BuildStage(layout));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.ClearBlock(4, 6);
  const engine::Handle<GameBlock> resting(w.Plain(4, 5));
  w.board->Drop();
  EXPECT_EQ(resting->Tile(), &w.Cell(4, 5));
  EXPECT_EQ(w.Plain(4, 6), nullptr);
}

TEST(Gravity, ALadderCarriesAFallingBlockOnAndAddsNoPointToItsPath) {
  StageLayout layout{.blocks = Board()};
  // The pattern is indexed by row first, so this empties cell (4, 5), the one that becomes the
  // ladder.
  layout.blocks[5][4] = '.';
  layout.tiles = {{{4, 5}, {ETileKind::LADDER, EDirection::DOWN}}};
  TurnWorld w(BuildStage(layout));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  ASSERT_EQ(w.Plain(4, 5), nullptr);
  w.ClearBlock(4, 6);
  const engine::Handle<GameBlock> above(w.Plain(4, 4));
  w.board->Drop();
  EXPECT_EQ(above->Tile(), &w.Cell(4, 6));
  // The block goes down two rows, from 4 to 6, yet gets one point: the ladder cell at row 5 is
  // passed without a stop.
  EXPECT_EQ(above->Destination().size(), 1u);
  EXPECT_EQ(w.Plain(4, 5), nullptr);
}

TEST(Gravity, ATunnelEntranceDropsIntoItsExitWhateverBarricadeLiesAtItsEdge) {
  StageLayout layout{.blocks = Board()};
  // The fourth value names the other end as column x 100 + row: 605 is (6, 5), and 203 below is
  // (2, 3).
  layout.objects = {{2, 3, static_cast<int>(EID::TUNNEL_ENTRANCE), 605, 0, 0},
                    {6, 5, static_cast<int>(EID::TUNNEL_EXIT), 203, 0, 0},
                    {2, 4, static_cast<int>(EID::BARRICADE), 0, 0, 0}};
  TurnWorld w(BuildStage(layout));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.ClearBlock(6, 5);
  const engine::Handle<GameBlock> entering(w.Plain(2, 3));
  const engine::Handle<GameBlock> belowEntrance(w.Plain(2, 4));
  w.board->Drop();
  EXPECT_EQ(entering->Tile(), &w.Cell(6, 5));
  EXPECT_EQ(belowEntrance->Tile(), &w.Cell(2, 4));
  EXPECT_NE(w.Plain(2, 3), nullptr) << "its own lane follows it down";
}

TEST(Gravity, ALaneJoiningAnotherOneAboveTheirEndCellFallsToo) {
  // Column 4 turns left at row 4 into column 3; its cells below are holes.
  StageLayout layout{.blocks = Board()};
  layout.tiles = {{{4, 4}, {ETileKind::NORMAL, EDirection::LEFT}}};
  for (int y = 5; y < 9; ++y) {
    layout.tiles.push_back({{4, y}, {ETileKind::VOID, EDirection::DOWN}});
    layout.blocks[static_cast<std::size_t>(y)][4] = '.';
  }
  TurnWorld w(BuildStage(layout));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.ClearBlock(4, 3);
  const engine::Handle<GameBlock> above(w.Plain(4, 2));
  w.board->Drop();
  EXPECT_EQ(above->Tile(), &w.Cell(4, 3));
  // The freed cell can be entered from (4, 4), which drops LEFT, and from (3, 3), which drops
  // DOWN. One block fits, so the other has to wait where it is.
  w.ClearBlock(3, 4);
  const engine::Handle<GameBlock> turning(w.Plain(4, 4));
  const engine::Handle<GameBlock> straight(w.Plain(3, 3));
  w.board->Drop();
  EXPECT_EQ(straight->Tile(), &w.Cell(3, 4)) << "the lane built first takes the cell where they meet";
  EXPECT_EQ(turning->Tile(), &w.Cell(4, 4));
}

TEST(Gravity, ATunnelLeadingBackUpItsOwnLaneIsLeftOutSoTheBoardSettles) {
  StageLayout layout{.blocks = Board()};
  layout.objects = {{4, 6, static_cast<int>(EID::TUNNEL_ENTRANCE), EncodeCell(4, 2), 0, 0},
                    {4, 2, static_cast<int>(EID::TUNNEL_EXIT), EncodeCell(4, 6), 0, 0}};
  TurnWorld w(BuildStage(layout));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  EXPECT_TRUE(w.quiet.Contains(
      "Stage 1: the tunnel from (4, 6) to (4, 2) leads back into itself, so blocks would go round it for ever; the "
      "tunnel is left out"));
  EXPECT_EQ(w.Cell(4, 6).ExitTile(), nullptr);
  EXPECT_EQ(w.Cell(4, 2).EntranceTile(), nullptr);
  // These rows lie between the two ends, where the loop would have run: down from row 2 to row 6
  // and back up.
  for (int y : {3, 4, 5}) w.ClearBlock(4, y);
  w.board->Drop();
  // New blocks fill what the first pass left empty. Their movement must end before the second
  // Drop, or the last check would see the old fall instead of a new one.
  w.board->CreateBlock();
  ASSERT_GE(w.StepUntil([&] { return w.registry->IsMovingEnd(); }, 600), 0);
  w.board->Drop();
  EXPECT_TRUE(w.registry->IsMovingEnd()) << "nothing is left to fall";
}

}  // namespace
}  // namespace game::testing

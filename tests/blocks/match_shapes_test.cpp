// Line matches of a swap: marking a line, gathering the marked blocks into groups, the shapes a
// group makes with their specials and masters, and the pop of a shape onto its master.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/painted_board.h"
#include "board/game_tile.h"

namespace game {
namespace {

using testing::CellOf;
using testing::PaintedBoard;

// Calls ItemCreateCheck on the first block of a hand-ordered group and compares the one shape it
// returns. The order matters: the line of five takes its master from the front of the list, and a
// run of four takes its second block.
TEST(MatchShapes, EachShapeMakesItsSpecialWithItsMaster) {
  struct Case {
    const char* name;
    // The string's index is y and the character's index is x, so "..RRRRR" as the fifth string
    // paints (2, 4) to (6, 4).
    std::vector<std::string> rows;
    std::vector<std::pair<int, int>> list;  // the group, in the order searched
    EItem special;
    CellPosition master;  // (-1, -1): none
    // Can be smaller than the list, because blocks outside the shape are left out: the row of four
    // with a fifth block below removes 4, and the four in an L remove 3.
    std::size_t blocks;
  };
  // Where two lines of three cross decides the special: end on end (L) or middle on middle (plus)
  // gives RHOMBUS_BOMB, the end of one on the middle of the other (T) gives X_BOMB. A shape
  // without a special may still name a master, as the last case does, so NONE does not imply (-1,
  // -1).
  const Case cases[] = {
      {"a line of five: a rainbow on the end block first in the list",
       {"", "", "", "", "..RRRRR"},
       {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}},
       EItem::COLOR_BOMB,
       {2, 4},
       5},
      {"an L of three and three: a bomb on its corner",
       {"", "", "..R", "..R", "..RRR"},
       {{2, 2}, {2, 3}, {2, 4}, {3, 4}, {4, 4}},
       EItem::RHOMBUS_BOMB,
       {2, 4},
       5},
      {"a plus: a bomb on its centre",
       {"", "", "", "....R", "...RRR", "....R"},
       {{4, 3}, {3, 4}, {4, 4}, {5, 4}, {4, 5}},
       EItem::RHOMBUS_BOMB,
       {4, 4},
       5},
      {"a T: an X where the bar meets the stem",
       {"", "", "...RRR", "....R", "....R"},
       {{3, 2}, {4, 2}, {5, 2}, {4, 3}, {4, 4}},
       EItem::X_BOMB,
       {4, 2},
       5},
      {"a row of four: a vertical rocket on its second block",
       {"", "", "", "", "..RRRR"},
       {{2, 4}, {3, 4}, {4, 4}, {5, 4}},
       EItem::VERTICAL_BOMB,
       {3, 4},
       4},
      {"a column of four: a horizontal rocket on its second block",
       {"", "", "....R", "....R", "....R", "....R"},
       {{4, 2}, {4, 3}, {4, 4}, {4, 5}},
       EItem::HORIZONTAL_BOMB,
       {4, 3},
       4},
      {"a row of four among more blocks: its rocket on the run's own second block",
       {"", "", "", "", "..RRRR", "......R"},
       {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 5}},
       EItem::VERTICAL_BOMB,
       {3, 4},
       4},
      {"a line of three: nothing, and no master",
       {"", "", "", "", "..RRR"},
       {{2, 4}, {3, 4}, {4, 4}},
       EItem::NONE,
       {-1, -1},
       3},
      {"four in an L: only the line of three",
       {"", "", "..RRR", "..R"},
       {{2, 2}, {3, 2}, {4, 2}, {2, 3}},
       EItem::NONE,
       {2, 2},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintedBoard b(c.rows);
    std::vector<GameBlock*> list;
    for (auto [x, y] : c.list) list.push_back(b.At(x, y));
    const std::vector<ItemBlockList> shapes = list.front()->ItemCreateCheck(list);
    // Stops the test here on a wrong count, since the lines below read shapes[0].
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].eItem, c.special);
    EXPECT_EQ(CellOf(shapes[0].masterBlock.Get()), c.master);
    EXPECT_EQ(shapes[0].removeBlocks.size(), c.blocks);
  }
}

TEST(MatchShapes, ATwoByTwoSquareMakesNoShape) {
  PaintedBoard b({"", "", "", "...RR", "...RR"});
  const std::vector<GameBlock*> list = b.Blocks({{3, 3}, {4, 3}, {3, 4}, {4, 4}});
  // Both directions hold only runs of two, one short of a line, so the result is an empty list and
  // not a shape with NONE.
  EXPECT_TRUE(list.front()->ItemCreateCheck(list).empty());
}

TEST(MatchShapes, AMasterUnderAJailHandsTheSpecialToAFreeBlockOfTheShape) {
  PaintedBoard b({"", "", "", "", "..RRRR"});
  b.Place(EID::JAIL, 3, 4);  // the rocket's master
  const std::vector<GameBlock*> list = b.Blocks({{2, 4}, {3, 4}, {4, 4}, {5, 4}});
  const std::vector<ItemBlockList> shapes = list.front()->ItemCreateCheck(list);
  ASSERT_EQ(shapes.size(), 1u);
  // Without the jail this row's master is (3, 4), as in the table above; with it the role passes
  // to (2, 4).
  EXPECT_EQ(CellOf(shapes[0].masterBlock.Get()), (CellPosition{2, 4}));
}

TEST(MarkMatch, ALineKnowsItsLengthBothWaysAndNoBlockOutsideIsMarked) {
  PaintedBoard b({"", "", "", "", ".RRRR"});  // (1, 4) to (4, 4); the match is the last three
  b.At(2, 4)->MarkMatch(EDirection::RIGHT, 3, EColor::RED);
  struct Expect {
    int x;
    bool marked;
    int right;
    int left;
  };
  // Each length counts the block itself and those beyond it in that direction: (2, 4) has 3 to the
  // right, (3, 4) has 2 both ways. An end block would have 1 outward, which is stored as 0. The
  // red block on (1, 4) touches the line but was not part of the match.
  const Expect expected[] = {{1, false, 0, 0}, {2, true, 3, 0}, {3, true, 2, 2}, {4, true, 0, 3}, {5, false, 0, 0}};
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.x);
    const GameBlock* block = b.At(e.x, 4);
    EXPECT_EQ(block->IsPopConditionClear, e.marked);
    EXPECT_EQ(block->MatchCount(EDirection::RIGHT), e.right);
    EXPECT_EQ(block->MatchCount(EDirection::LEFT), e.left);
  }
}

TEST(MarkMatch, TheFirstLengthRecordedTowardADirectionStays) {
  PaintedBoard b({});
  GameBlock* block = b.At(4, 4);
  block->MarkMatchCount(EDirection::UP, 1, EColor::RED);  // a length of one is no match
  EXPECT_EQ(block->MatchCount(EDirection::UP), 0);
  block->MarkMatchCount(EDirection::UP, 3, EColor::RED);
  // The 3 stands against the later 5, whereas the refused length of one above had left the
  // direction free to be recorded.
  block->MarkMatchCount(EDirection::UP, 5, EColor::RED);
  EXPECT_EQ(block->MatchCount(EDirection::UP), 3);
}

TEST(MakePopList, AGroupGatheredFromAnyBlockOfItsLinesHoldsThemAll) {
  // A row of three crossed at its middle by a column of three.
  PaintedBoard b({"", "", "", "....R", "...RRR", "....R"});
  b.At(3, 4)->MarkMatch(EDirection::RIGHT, 3, EColor::RED);
  b.At(4, 3)->MarkMatch(EDirection::DOWN, 3, EColor::RED);
  std::vector<GameBlock*> fromMiddle;
  // From the row's far end: only the lengths recorded back along the row lead on to the rest.
  b.At(5, 4)->MakePopList(fromMiddle, EColor::RED);
  // From (5, 4) the length to the left leads to (4, 4) and (3, 4), and the lengths up and down at
  // the crossing lead to (4, 3) and (4, 5). The crossing block belongs to both lines but is listed
  // once.
  EXPECT_EQ(fromMiddle.size(), 5u);
  // MarkMatch set this flag on all five; gathering them takes it off again.
  for (const GameBlock* m : fromMiddle) EXPECT_FALSE(m->IsPopConditionClear);
}

TEST(ItemCreatePop, PlainBlocksFlyOntoTheMasterAndPopThereWhileTheMasterStays) {
  PaintedBoard b({"", "", "", "", "..RRRR"});
  GameBlock* master = b.At(3, 4);
  GameBlock* servant = b.At(5, 4);
  // A plain block made master does not go off, so it can wait here for its servants.
  master->SetMasterBlock(EItem::VERTICAL_BOMB);
  servant->ItemCreatePop(master);
  EXPECT_TRUE(servant->IsMoving());
  EXPECT_FALSE(b.w.registry->SetcombineMoveCount());  // the turn loop waits for the flight
  b.Step(13);                                         // 0.217 s of the 0.22 s flight
  EXPECT_EQ(b.w.Cell(5, 4).NormalBlock(), servant);
  // The fourteenth step brings the time to 0.233 s, past the end of the flight, and the servant
  // pops within that same step.
  b.Step(1);
  EXPECT_EQ(b.w.Cell(5, 4).NormalBlock(), nullptr);
  EXPECT_TRUE(b.w.registry->SetcombineMoveCount());
  EXPECT_EQ(b.w.Cell(3, 4).NormalBlock(), master);
  EXPECT_EQ(master->ServentCount(), 0u);
}

TEST(ItemCreatePop, WhatIsNoPlainBlockPopsWhereItStands) {
  struct Case {
    const char* name;
    bool jailed;
    char piece;
    bool blockStays;
  };
  const Case cases[] = {
      {"a special goes off", false, 'x', false},
      {"a plain block under a jail frees itself instead", true, 'R', true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintedBoard b({"", "", "", "", "..RRRR"});
    GameBlock* master = b.At(3, 4);
    master->SetMasterBlock(EItem::VERTICAL_BOMB);
    // Repaints the cell after the master is chosen, so only the piece differs between the cases
    // and the master stays plain.
    GameBlock* piece = b.Paint(5, 4, c.piece);
    if (c.jailed) b.Place(EID::JAIL, 5, 4);
    piece->ItemCreatePop(master);
    EXPECT_FALSE(piece->IsMoving());
    if (c.jailed) {
      // Read before any step: the jail is gone as soon as the call returns.
      EXPECT_EQ(b.w.Cell(5, 4).GetTopBlockOrNull(), nullptr);
    }
    // 60 steps are one second, far longer than a flight of 0.22 s, so a late pop of the jailed
    // block would show.
    b.Step(60);
    EXPECT_EQ(b.w.Cell(5, 4).NormalBlock() == piece, c.blockStays);
  }
}

TEST(ItemCreatePop, AServantWhoseMasterLeftOnTheWayStillPops) {
  PaintedBoard b({"", "", "", "", "..RRRR"});
  GameBlock* master = b.At(3, 4);
  GameBlock* servant = b.At(5, 4);
  master->SetMasterBlock(EItem::VERTICAL_BOMB);
  servant->ItemCreatePop(master);
  // Five steps are about 0.083 s, so the master is taken away while the servant is still in the
  // air.
  b.Step(5);
  b.w.Cell(3, 4).RemoveBlock(master);
  master->Clear();
  b.Step(20);
  EXPECT_EQ(b.w.Cell(5, 4).NormalBlock(), nullptr);
  // The flight has to be counted off even without a master; otherwise the turn loop would go on
  // waiting for it.
  EXPECT_TRUE(b.w.registry->SetcombineMoveCount());
}

}  // namespace
}  // namespace game

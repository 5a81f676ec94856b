// The best swap of the window: a pair of specials, else the line that makes the best special,
// else a rainbow beside a plain block, else the plain line that clears the most around it; and
// the registry's other swap operations: the held pair, its undo, the combination of a pair, the
// two-by-two test, recolouring and setting off every special.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/block_manager_test_access.h"
#include "blocks/painted_board.h"
#include "board/game_tile.h"

namespace game {
namespace {

using testing::CellOf;
using testing::PaintedBoard;

TEST(HintCheck, ALineOfFiveWinsOverLesserLines) {
  // (2, 4) changes places with the red above it: five reds in row 4. Row 7 holds a plain line.
  PaintedBoard b({"", "", "", "..R", "RRYRR", "", "", "YYR", "..Y"});
  const std::optional<HintInfo> hint = b.w.registry->HintCheck();
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->eItem, EItem::COLOR_BOMB);
  EXPECT_EQ(hint->combine, ECombine::NONE);
  EXPECT_EQ(CellOf(hint->centerBlock.Get()), (CellPosition{2, 4}));
  EXPECT_EQ(hint->centerBlockDirection, EDirection::UP);
  EXPECT_EQ(CellOf(hint->moveBlock.Get()), (CellPosition{2, 3}));
  EXPECT_EQ(hint->moveBlockDirection, EDirection::DOWN);
  EXPECT_EQ(hint->blocks.size(), 5u);
}

TEST(HintCheck, ALineOfFiveIsOfferedWhicheverSideTheMoverComesFrom) {
  // The only red that can come in stands below (2, 4) instead of above it.
  PaintedBoard b({"", "", "", "", "RRYRR", "..R"});
  const std::optional<HintInfo> hint = b.w.registry->HintCheck();
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->eItem, EItem::COLOR_BOMB);
  EXPECT_EQ(CellOf(hint->moveBlock.Get()), (CellPosition{2, 5}));
}

TEST(HintCheck, TheSpecialsOfLinesRankRainbowBombXRocket) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    EItem item;
  };
  const Case cases[] = {
      // The red behind (3, 3) comes into the corner of an L.
      {"a bomb: an L of three and three", {"", "", "", "..RYRR", "...R", "...R"}, EItem::RHOMBUS_BOMB},
      // The red above (3, 3) comes into the bar of a T.
      {"an X: a T", {"", "", "...R", "..RYR", "...R", "...R"}, EItem::X_BOMB},
      // The red above (1, 4) makes a row of four, whose rocket fires up and down.
      {"a rocket along a row of four", {"", "", "", ".R", "RYRR"}, EItem::VERTICAL_BOMB},
      {"a rocket along a column of four", {"", "", "", "....R", "...RY", "....R", "....R"}, EItem::HORIZONTAL_BOMB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintedBoard b(c.rows);
    const std::optional<HintInfo> hint = b.w.registry->HintCheck();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->eItem, c.item);
  }
}

TEST(HintCheck, TwoXsSideBySideRankAsAnAsteriskWhileTheirSwapSetsOffXX) {
  PaintedBoard b({"", "", "", "", "...xx"});
  const std::optional<HintInfo> hint = b.w.registry->HintCheck();
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->combine, ECombine::ASTERISK);
  EXPECT_EQ(hint->blocks.size(), 2u);
  b.w.registry->InputSwapBlock(b.At(3, 4), b.At(4, 4));
  ASSERT_TRUE(b.w.registry->IsCombineBlocks());
  EXPECT_EQ(b.w.registry->Combine(), ECombine::X_X);
}

TEST(HintCheck, ARainbowBesideAPlainBlockComesOnlyWhenNoOtherSpecialCanBeMade) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    ECombine combine;
    EItem item;
  };
  const Case cases[] = {
      {"alone", {"", ".c"}, ECombine::RAINBOW_NORMAL, EItem::NONE},
      {"beside a rocket's line", {"", ".c", "", "", "", ".R", "RYRR"}, ECombine::NONE, EItem::VERTICAL_BOMB},
      // Found after the rainbow: a pair of rockets still wins at once.
      {"before a pair of rockets", {"", ".c", "", "", "", "", "......hh"}, ECombine::CROSS, EItem::NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintedBoard b(c.rows);
    const std::optional<HintInfo> hint = b.w.registry->HintCheck();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->combine, c.combine);
    EXPECT_EQ(hint->eItem, c.item);
  }
}

TEST(HintCheck, APlainLineBesideACoverScoresMoreAndOtherwiseTheFirstWins) {
  // The same plain swap twice: (2, 1) takes the yellow above it, (6, 7) the one above it.
  const std::vector<std::string> rows{"..Y", "YYR", "", "", "", "", "......Y", "....YYR"};
  {
    PaintedBoard b(rows);
    const std::optional<HintInfo> hint = b.w.registry->HintCheck();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->eItem, EItem::NONE);
    EXPECT_EQ(CellOf(hint->centerBlock.Get()), (CellPosition{2, 1}));
  }
  {
    // Every block but a rainbow counts alike: an X in the second line does not put it first.
    PaintedBoard b(rows);
    b.Paint(5, 7, 'x')->Setting(EColor::YELLOW, EID::X, 1, 0);
    const std::optional<HintInfo> hint = b.w.registry->HintCheck();
    ASSERT_TRUE(hint);
    EXPECT_EQ(CellOf(hint->centerBlock.Get()), (CellPosition{2, 1}));
  }
  PaintedBoard b(rows);
  b.Place(EID::ICE, 6, 8);  // beside where the second one's mover lands
  const std::optional<HintInfo> hint = b.w.registry->HintCheck();
  ASSERT_TRUE(hint);
  EXPECT_EQ(CellOf(hint->centerBlock.Get()), (CellPosition{6, 7}));
}

TEST(HintCheck, ABoardWithoutASwapThatMatchesHasNoHint) {
  PaintedBoard b({});
  EXPECT_FALSE(b.w.registry->HintCheck());
}

TEST(SwapPair, WhatTwoSwappedBlocksSetOff) {
  struct Case {
    const char* name;
    char first;
    char second;
    bool combines;
    ECombine combine;
  };
  const Case cases[] = {
      {"a rainbow and a plain block", 'c', 'R', true, ECombine::RAINBOW_NORMAL},
      {"two rockets", 'h', 'v', true, ECombine::CROSS},
      {"a bomb and a rainbow", 'r', 'c', true, ECombine::RAINBOW_RHOMBUS},
      {"two plain blocks", 'R', 'Y', false, ECombine::NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintedBoard b({});
    b.Paint(3, 4, c.first);
    b.Paint(4, 4, c.second);
    b.w.registry->InputSwapBlock(b.At(3, 4), b.At(4, 4));
    EXPECT_EQ(b.w.registry->IsCombineBlocks(), c.combines);
    EXPECT_EQ(b.w.registry->Combine(), c.combine);
  }
}

TEST(SwapPair, AKindPastTheSpecialsIsNoCombinationAndKeepsTheLastOne) {
  PaintedBoard b({"", "", "", "", "...hh"});
  BlockManager& registry = *b.w.registry;
  registry.InputSwapBlock(b.At(3, 4), b.At(4, 4));
  ASSERT_TRUE(registry.IsCombineBlocks());
  GameBlock* box = b.Place(EID::BOX, 5, 5);
  registry.InputSwapBlock(b.At(3, 4), box);
  EXPECT_FALSE(registry.IsCombineBlocks());
  EXPECT_EQ(registry.Combine(), ECombine::CROSS);
}

TEST(SwapPair, TheUndoPutsBothBlocksBackAndDropsThePair) {
  PaintedBoard b({});
  BlockManager& registry = *b.w.registry;
  registry.IsSwapAble = true;
  GameBlock* left = b.At(3, 4);
  GameBlock* right = b.At(4, 4);
  b.w.Cell(3, 4).Swap(EDirection::RIGHT);
  EXPECT_EQ(registry.FirstBlock(), left);
  EXPECT_FALSE(registry.IsSwapEnd());  // under way
  b.Step(15);
  ASSERT_TRUE(registry.IsSwapEnd());
  EXPECT_EQ(b.w.Cell(4, 4).NormalBlock(), left);
  registry.ReverseSwap();
  EXPECT_FALSE(registry.IsSwapHeld());
  b.Step(15);
  EXPECT_EQ(registry.SwapCount(), 0);
  EXPECT_EQ(b.w.Cell(3, 4).NormalBlock(), left);
  EXPECT_EQ(b.w.Cell(4, 4).NormalBlock(), right);
  EXPECT_EQ(left->transform().Position(), b.w.Cell(3, 4).GetPosition());
  EXPECT_FALSE(b.w.Cell(3, 4).IsSwap());
}

TEST(SwapOkay, SwapsWaitForOpenTapsAndAStillBoard) {
  PaintedBoard b({});
  BlockManager& registry = *b.w.registry;
  EXPECT_FALSE(registry.SwapOkay());  // taps closed
  registry.IsSwapAble = true;
  EXPECT_TRUE(registry.SwapOkay());
  b.Play().AnimCount.Raise();
  EXPECT_FALSE(registry.SwapOkay());
  b.Play().AnimCount.Lower();
}

TEST(FishCheck, AGroupHoldsATwoByTwoSquare) {
  PaintedBoard b({"", "", "", "...RR", "...RR"});
  BlockManager& registry = *b.w.registry;
  EXPECT_TRUE(registry.FishCheck(b.Blocks({{3, 3}, {4, 3}, {3, 4}, {4, 4}})));
  EXPECT_FALSE(registry.FishCheck(b.Blocks({{3, 3}, {4, 3}, {3, 4}})));  // an L of three
}

TEST(ChangeColorToMapSetting, GroupedBlocksTakeSpawnColoursButNotOnTheListedCells) {
  PaintedBoard b({"", "", "", "", "RRRRRRRRR"});
  BlockManager& registry = *b.w.registry;
  BlockManagerTestAccess::ClearPopList(registry);
  b.At(0, 4)->MarkMatch(EDirection::RIGHT, 9, EColor::RED);
  registry.MakePopList();
  ASSERT_EQ(registry.PopList().size(), 1u);
  registry.ChangeColorToMapSetting({{0, 4}, {8, 4}});
  EXPECT_TRUE(registry.PopList().empty());
  int changed = 0;
  for (int x = 0; x < 9; ++x) {
    const EColor colour = b.At(x, 4)->Color();
    EXPECT_NE(colour, EColor::NONE);
    if (x == 0 || x == 8) {
      EXPECT_EQ(colour, EColor::RED);
    }
    changed += colour != EColor::RED;
  }
  EXPECT_GT(changed, 0);  // the spawn table holds red, yellow and green
}

TEST(RegisterBombBlock, EverySpecialOfTheBoardGoesOff) {
  PaintedBoard b({"", ".c", "", "", "....h", "", "", ".......r"});
  b.w.registry->RegisterBombBlock();
  bool left = true;
  for (int i = 0; i < 600 && left; ++i) {
    b.Step();
    left = false;
    for (GameBlock* block : b.w.registry->Blocks()) left = left || (block->ID() != EID::NORMAL && block->Tile());
  }
  EXPECT_FALSE(left);
  EXPECT_EQ(b.Play().RainbowCount, 0);
}

}  // namespace
}  // namespace game

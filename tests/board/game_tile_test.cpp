#include <gtest/gtest.h>

#include "blocks/game_block.h"
#include "board/board_world.h"

namespace game {
namespace {

using testing::BoardWorld;

TEST(CellGeometry, OneStepInEachDirection) {
  BoardWorld w;
  w.Build(10);
  struct Case {
    EDirection direction;
    int dx, dy;
  };
  const Case cases[] = {
      {EDirection::UP, 0, -1},        {EDirection::LEFT, -1, 0},
      {EDirection::RIGHT, 1, 0},      {EDirection::DOWN, 0, 1},
      {EDirection::UP_LEFT, -1, -1},  {EDirection::UP_RIGHT, 1, -1},
      {EDirection::DOWN_LEFT, -1, 1}, {EDirection::DOWN_RIGHT, 1, 1},
      {EDirection::NONE, 0, 0},       {static_cast<EDirection>(11), 0, 0},  // any value outside 0 to 7 steps nowhere
  };
  for (const Case& c : cases) {
    EXPECT_EQ(w.board->GetConnectedTileOrNull(4, 4, c.direction), &w.Cell(4 + c.dx, 4 + c.dy))
        << static_cast<int>(c.direction);
    if (static_cast<int>(c.direction) < 8) {
      EXPECT_EQ(w.Cell(4, 4).GetConnectTileOrNull(c.direction), &w.Cell(4 + c.dx, 4 + c.dy));
    }
  }
  EXPECT_EQ(w.board->GetConnectedTileOrNull(3, 0, EDirection::UP), nullptr) << "above the top row";
  EXPECT_EQ(w.board->GetConnectedTileOrNull(9, 0, EDirection::NONE), nullptr) << "no cell at the start";
  EXPECT_EQ(w.Cell(0, 0).GetConnectTileOrNull(EDirection::LEFT), nullptr);
}

TEST(CellGeometry, SettingWithoutAStraightDirectionKeepsTheReverseDirection) {
  BoardWorld w;
  w.Build(10);
  GameTile& cell = w.Cell(2, 2);
  cell.Setting(2, 2, ETileKind::NORMAL, EDirection::LEFT);
  EXPECT_EQ(cell.ReverseDirection(), EDirection::RIGHT);
  cell.Setting(2, 2, ETileKind::NORMAL, EDirection::NONE);
  EXPECT_EQ(cell.ReverseDirection(), EDirection::RIGHT);
}

// Blocks made by the registry and put on one cell of a built board.
class CellBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    w.Build(10);
    cell = &w.Cell(4, 4);
    plain = cell->NormalBlock();
  }
  GameBlock* Make(EID id) {
    GameBlock* block = w.registry->GetGameBlockOrNull(id);
    block->Setting(EColor::NONE, id, 1, 0);
    block->SetProperty(w.data->GetObstacleDataOrNULL(static_cast<int>(id)));
    block->SetTile(cell);
    return block;
  }
  BoardWorld w;
  GameTile* cell = nullptr;
  GameBlock* plain = nullptr;
};

TEST_F(CellBlocks, OneBlockPerLayerInTheOrderOfArrival) {
  GameBlock* gold = Make(EID::GOLD);
  GameBlock* lava = Make(EID::FIZZ);  // FLOOR layer
  EXPECT_EQ(cell->Blocks(), (std::vector<GameBlock*>{plain, gold, lava}));
  GameBlock* jail = Make(EID::JAIL);  // TOP again: it replaces the gold cover
  EXPECT_EQ(cell->Blocks(), (std::vector<GameBlock*>{plain, lava, jail}));
  EXPECT_EQ(cell->NormalBlock(), plain);
  EXPECT_EQ(cell->GetTopBlockOrNull(), jail);
  EXPECT_EQ(cell->GetBlockOrNULL(EDepth::FLOOR), lava);
  EXPECT_EQ(cell->GetBlockOrNULL(EDepth::RELIC), nullptr);
}

TEST_F(CellBlocks, AReplacedBlockNoLongerClaimsTheCell) {
  GameBlock* gold = Make(EID::GOLD);
  Make(EID::JAIL);
  EXPECT_EQ(gold->Tile(), nullptr) << "the cell dropped it from its list";
  cell->RemoveBlock(gold);
  EXPECT_EQ(cell->Blocks().size(), 2u) << "removing a block the cell does not hold changes nothing";
}

TEST_F(CellBlocks, PopTestAndTurnMarks) {
  EXPECT_TRUE(cell->IsPopAble());
  Make(EID::BOX);  // neither AnotherPop nor ColorPop, on the NORMAL layer in place of the plain block
  EXPECT_FALSE(cell->IsPopAble());
  cell->SetIsDamagedThisTurn(true);
  cell->SetIsBombActive(true);
  w.Cell(0, 0).SetIsSwap(true);
  w.board->TileBombEnd();
  w.board->ClearBombCondition();
  w.board->SwapReset();
  EXPECT_FALSE(cell->IsDamagedThisTurn());
  EXPECT_FALSE(cell->IsBombActive());
  EXPECT_FALSE(w.Cell(0, 0).IsSwap());
  EXPECT_FALSE(w.board->IsBombing());
  EXPECT_TRUE(w.board->CheckEndBigAnim()) << "no big object on this board";
}

}  // namespace
}  // namespace game

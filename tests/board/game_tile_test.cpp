/*
 * Checks how a cell finds its neighbours, holds at most one block per layer, drops its turn marks
 * and picks the block that a pop reaches. Each test builds stage 10 anew. The layer tests put real
 * blocks from the registry on one cell and compare its list. The pop tests use spies instead,
 * which write each call into a log shared by the fixture, so the text and order of that log show
 * who was reached; it must be cleared between pops.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
  // Rows count downward, so UP is dy -1. A direction that steps nowhere gives the start cell back,
  // not null.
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
    // The cell's own lookup is asked only for the eight real directions; the board's lookup is
    // also given values without a step.
    if (static_cast<int>(c.direction) < 8) {
      EXPECT_EQ(w.Cell(4, 4).GetConnectTileOrNull(c.direction), &w.Cell(4 + c.dx, 4 + c.dy));
    }
  }
  EXPECT_EQ(w.board->GetConnectedTileOrNull(3, 0, EDirection::UP), nullptr) << "above the top row";
  // Column 9 is just past the last one, 8. A step of nothing must not turn a start outside the
  // board into a cell.
  EXPECT_EQ(w.board->GetConnectedTileOrNull(9, 0, EDirection::NONE), nullptr) << "no cell at the start";
  EXPECT_EQ(w.Cell(0, 0).GetConnectTileOrNull(EDirection::LEFT), nullptr);
}

TEST(CellGeometry, SettingWithoutAStraightDirectionKeepsTheReverseDirection) {
  BoardWorld w;
  w.Build(10);
  GameTile& cell = w.Cell(2, 2);
  // Gives the cell a known reverse direction first, so the next call can show that NONE leaves it
  // as it was.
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
  // SetTile alone puts the block into the cell's list. The rules must be set before it, because
  // the layer they name decides which block already there has to go.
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
  // The list follows arrival, not height: the FLOOR block came last and stands last.
  EXPECT_EQ(cell->Blocks(), (std::vector<GameBlock*>{plain, gold, lava}));
  GameBlock* jail = Make(EID::JAIL);  // TOP again: it replaces the gold cover
  // The jail is added at the end and does not take over the gold's place, so the lava moves up to
  // second.
  EXPECT_EQ(cell->Blocks(), (std::vector<GameBlock*>{plain, lava, jail}));
  EXPECT_EQ(cell->NormalBlock(), plain);
  EXPECT_EQ(cell->GetTopBlockOrNull(), jail);
  EXPECT_EQ(cell->GetBlockOrNULL(EDepth::FLOOR), lava);
  // A layer without a block answers null, so callers have to check.
  EXPECT_EQ(cell->GetBlockOrNULL(EDepth::RELIC), nullptr);
}

TEST_F(CellBlocks, AReplacedBlockNoLongerClaimsTheCell) {
  GameBlock* gold = Make(EID::GOLD);
  Make(EID::JAIL);
  EXPECT_EQ(gold->Tile(), nullptr) << "the cell dropped it from its list";
  // The gold is already off the list, so this second removal must not touch the jail that took its
  // layer. The plain block and the jail remain, hence 2.
  cell->RemoveBlock(gold);
  EXPECT_EQ(cell->Blocks().size(), 2u) << "removing a block the cell does not hold changes nothing";
}

TEST_F(CellBlocks, PopTestAndTurnMarks) {
  EXPECT_TRUE(cell->IsPopAble());
  Make(EID::BOX);  // neither AnotherPop nor ColorPop, on the NORMAL layer in place of the plain block
  EXPECT_FALSE(cell->IsPopAble());
  cell->SetIsDamagedThisTurn(true);
  cell->SetIsBombActive(true);
  // Marked on another cell than the rest, so the reset is seen to work over the whole board.
  w.Cell(0, 0).SetIsSwap(true);
  // The three resets together clear the damage, bomb and swap marks set above; the checks follow
  // only after all of them.
  w.board->TileBombEnd();
  w.board->ClearBombCondition();
  w.board->SwapReset();
  EXPECT_FALSE(cell->IsDamagedThisTurn());
  EXPECT_FALSE(cell->IsBombActive());
  EXPECT_FALSE(w.Cell(0, 0).IsSwap());
  EXPECT_FALSE(w.board->IsBombing());
  EXPECT_TRUE(w.board->CheckEndBigAnim()) << "no big object on this board";
}

// A block that notes every pop the cell hands it.
class PopSpy : public GameBlock {
 public:
  // None of the overrides calls the base class, so a spy is never used up and can take one pop
  // after another. Colour and direction are written as numbers: BLUE from below reads "side 3 3".
  void SidePop(EColor color, EDirection direction) override {
    log->push_back(name + " side " + std::to_string(static_cast<int>(color)) + " " +
                   std::to_string(static_cast<int>(direction)));
  }
  void BombSidePop() override { log->push_back(name + " bomb side"); }
  void BombPop() override { log->push_back(name + " bomb"); }
  std::string name;
  // Points to the fixture's log and is not owned. Spy sets it before the block joins a cell,
  // because the pops use it unchecked.
  std::vector<std::string>* log = nullptr;
};

class PopReach : public ::testing::Test {
 protected:
  void SetUp() override { w.Build(10); }
  // A spy of that kind and layer on the cell, in place of any block of that layer there.
  PopSpy& Spy(GameTile& cell, const std::string& name, EID id, EDepth depth, bool breaks = true) {
    auto& spy = w.world.CreateObject(name).AddComponent<PopSpy>();
    spy.name = name;
    spy.log = &log;
    // Starts from the plain block's rules and changes only the layer and whether it breaks, so a
    // difference between two spies comes from these two or from the kind given to Setting.
    BlockProperty rules = BlockProperty::PlainBlockDefaults();
    rules.depth = depth;
    rules.popProperty.Break = breaks;
    spy.SetProperty(&rules);
    spy.Setting(EColor::NONE, id, 1, 0);
    spy.SetTile(&cell);
    cell.AddBlock(&spy);
    return spy;
  }
  BoardWorld w;
  std::vector<std::string> log;
};

TEST_F(PopReach, EachPopReachesItsBlockOfTheCell) {
  GameTile& cell = w.Cell(4, 4);
  // One spy per layer, so each pop has three candidates and the log shows which one it chose.
  Spy(cell, "plain", EID::NORMAL, EDepth::NORMAL);
  Spy(cell, "floor", EID::TABLET_FLOOR, EDepth::FLOOR, false);  // highest, but it does not break
  Spy(cell, "gold", EID::GOLD, EDepth::TOP);
  struct Case {
    const char* pop;
    std::function<void()> call;
    std::vector<std::string> reached;
  };
  // The unbreakable floor spy takes the first three pops, as these go by height. The floor pop
  // asks for a block that breaks, passes it over and lands on the gold, which gets it as a
  // BombPop.
  const Case cases[] = {
      {"side pop: the highest but gold", [&] { cell.SidePop(EColor::RED, EDirection::UP); }, {"floor side 0 0"}},
      {"bomb side pop: the highest, gold too", [&] { cell.BombSidePop(); }, {"floor bomb side"}},
      {"explosion hit: the highest but gold", [&] { cell.BombPop(); }, {"floor bomb"}},
      {"floor pop: the last breakable floor block or gold", [&] { cell.RegisterFloorPop(); }, {"gold bomb"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pop);
    log.clear();
    c.call();
    EXPECT_EQ(log, c.reached);
  }
  log.clear();
  // Takes the layer of the unbreakable floor spy and joins the list behind the gold. Both can now
  // take the floor pop, and the later one gets it.
  Spy(cell, "breaking floor", EID::TABLET_FLOOR, EDepth::FLOOR);
  cell.RegisterFloorPop();
  EXPECT_EQ(log, (std::vector<std::string>{"breaking floor bomb"})) << "the last one in the cell's order";
}

TEST_F(PopReach, GoldCoversTakeOnlyBombSidePopsAndTheFloorPop) {
  GameTile& cell = w.Cell(4, 4);
  GameBlock* plain = cell.NormalBlock();
  // With the plain block gone, gold is all the cell has, so a pop that skips gold finds no target
  // and must do nothing.
  cell.RemoveBlock(plain);
  plain->Clear();
  Spy(cell, "gold", EID::GOLD, EDepth::TOP);
  cell.SidePop(EColor::RED, EDirection::UP);
  cell.BombPop();
  EXPECT_TRUE(log.empty()) << "gold alone takes neither a side pop nor a hit";
  cell.BombSidePop();
  cell.RegisterFloorPop();
  EXPECT_EQ(log, (std::vector<std::string>{"gold bomb side", "gold bomb"}));
}

TEST_F(PopReach, SidePopsReachTheFourNeighboursOnceEachPerBlast) {
  GameTile& centre = w.Cell(4, 4);
  Spy(w.Cell(4, 5), "below", EID::NORMAL, EDepth::NORMAL);
  Spy(w.Cell(3, 4), "left", EID::NORMAL, EDepth::NORMAL);
  Spy(w.Cell(5, 4), "right", EID::NORMAL, EDepth::NORMAL);
  Spy(w.Cell(4, 3), "above", EID::NORMAL, EDepth::NORMAL);
  Spy(w.Cell(3, 3), "diagonal", EID::NORMAL, EDepth::NORMAL);
  centre.RegisterSidePop(EColor::BLUE);
  // The direction is the one from the popped cell to the neighbour: DOWN 3, LEFT 1, RIGHT 2, UP 0.
  EXPECT_EQ(log, (std::vector<std::string>{"below side 3 3", "left side 3 1", "right side 3 2", "above side 3 0"}));
  log.clear();
  centre.RegisterBombSidePop();
  EXPECT_EQ(log, (std::vector<std::string>{"below bomb side", "left bomb side", "right bomb side", "above bomb side"}));
  log.clear();
  // The mark sits on the neighbour, not on the popped cell, so it is the receiving side that
  // decides whether a pop is taken.
  w.Cell(3, 4).SetIsDamagedThisTurn(true);  // hit already in this blast
  centre.RegisterSidePop(EColor::BLUE);
  centre.RegisterBombSidePop();
  w.Cell(3, 4).BombPop();
  // Each side pop reaches three of the four neighbours and the direct hit reaches none: 3 + 3 + 0
  // = 6.
  EXPECT_EQ(log.size(), 6u) << "the damaged cell is skipped by both side pops and the hit";
  for (const std::string& line : log) EXPECT_EQ(line.find("left"), std::string::npos) << line;
}

}  // namespace
}  // namespace game

// The four boosters: chosen on the HUD, spent on the tapped block, set off as an explosion that
// uses no move, and refused (nothing spent) where they cannot act.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "foundation/booster_stock.h"
#include "turn/turn_world.h"

namespace game::testing {
namespace {

// Plain blocks with no group but three reds down the left edge, away from the centre cell.
StageMapData Board() {
  return PlainStage(WithCells(NoGroupPattern(), 'R', {{0, 6}, {0, 7}, {0, 8}}), 20);
}

int Stock(EUseItem item) {
  return BoosterStock(*PlayerData::GetInstance(), item);
}

void SetStock(EUseItem item, int count) {
  PlayerData& player = *PlayerData::GetInstance();
  for (const EUseItem each : {EUseItem::HAMMER, EUseItem::CROSS, EUseItem::BOMB, EUseItem::COLOR}) {
    SetBoosterStock(player, each, each == item ? count : 3);
  }
}

struct Played {
  std::vector<CellPosition> gone;  // cells whose block the booster took away
  std::vector<std::string> trace;
};

// Selects `item`, taps the block on (4, 4) after `prepare` and plays on until the booster's
// routine hands the loop to the drop state.
Played UseOnCentre(TurnWorld& w, EUseItem item, const std::function<void(GameBlock&)>& prepare = nullptr) {
  Played played;
  EXPECT_GE(w.StepUntilWaiting(), 0);
  GameBlock* centre = w.Plain(4, 4);
  if (prepare) prepare(*centre);
  std::map<CellPosition, engine::Handle<GameBlock>> before;
  for (GameTile* cell : w.board->Tiles()) before[cell->Matrix()] = cell->NormalBlock();
  w.TakeTrace();
  w.stageRules->SelectItem = item;
  w.board->ClickBlock(centre);
  w.StepUntil([&] { return !w.entered.empty() && w.entered.back()->GetStateName() == "DROP"; }, 300);
  for (const auto& [at, block] : before) {
    if (!block) played.gone.push_back(at);
  }
  played.trace = w.TakeTrace();
  return played;
}

std::vector<CellPosition> CellsWhere(const std::function<bool(int dx, int dy)>& hit) {
  std::vector<CellPosition> cells;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      if (hit(x - 4, y - 4)) cells.push_back({x, y});
    }
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

TEST(Boosters, EachTakesItsCellsSpendsOneAndUsesNoMove) {
  struct Case {
    const char* name;
    EUseItem item;
    std::function<void(GameBlock&)> prepare;
    std::function<bool(int dx, int dy)> hit;
  };
  const Case cases[] = {
      {"hammer: the tapped cell", EUseItem::HAMMER, nullptr, [](int dx, int dy) { return dx == 0 && dy == 0; }},
      {"cross: the row and the column", EUseItem::CROSS, nullptr, [](int dx, int dy) { return dx == 0 || dy == 0; }},
      {"cross on a bomb: three rows and three columns", EUseItem::CROSS,
       [](GameBlock& b) { b.Setting(b.Color(), EID::RHOMBUS, 1, 0); },
       [](int dx, int dy) { return std::abs(dx) <= 1 || std::abs(dy) <= 1; }},
      {"bomb: the rhombus of reach 4", EUseItem::BOMB, nullptr,
       [](int dx, int dy) { return std::abs(dx) + std::abs(dy) <= 4; }},
      {"colour on a rainbow: the whole window", EUseItem::COLOR,
       [](GameBlock& b) { b.Setting(b.Color(), EID::COLOR_BOMB, 1, 0); }, [](int, int) { return true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TurnWorld w(Board());
    SetStock(c.item, 2);
    const Played played = UseOnCentre(w, c.item, c.prepare);
    EXPECT_EQ(played.gone, CellsWhere(c.hit));
    EXPECT_EQ(Stock(c.item), 1);
    EXPECT_EQ(w.stageRules->PreMoveCount, 20) << "a booster is no move";
    EXPECT_EQ(w.stageRules->SelectItem, EUseItem::NONE);
    EXPECT_EQ(played.trace, (std::vector<std::string>{"DROP"})) << "no obstacle phase, straight to the drop";
    ASSERT_GE(w.StepUntilWaiting(), 0);
  }
}

TEST(Boosters, TheColourBoosterStrikesTheTappedBlocksColour) {
  TurnWorld w(Board());
  SetStock(EUseItem::COLOR, 1);
  ASSERT_GE(w.StepUntilWaiting(), 0);
  const EColor tapped = w.Plain(4, 4)->Color();
  std::vector<CellPosition> sameColour;
  for (GameTile* cell : w.board->Tiles()) {
    if (cell->NormalBlock()->Color() == tapped) sameColour.push_back(cell->Matrix());
  }
  std::sort(sameColour.begin(), sameColour.end());
  ASSERT_GT(sameColour.size(), 10u);
  EXPECT_EQ(UseOnCentre(w, EUseItem::COLOR).gone, sameColour);
  EXPECT_EQ(Stock(EUseItem::COLOR), 0);
}

TEST(Boosters, ABoosterThatCannotActIsNotSpentAndTheTapIsAPlainOne) {
  struct Case {
    const char* name;
    EUseItem item;
    std::function<void(GameBlock&)> prepare;
  };
  const Case cases[] = {
      {"colour on a fish", EUseItem::COLOR, [](GameBlock& b) { b.Setting(b.Color(), EID::FISH, 1, 0); }},
      {"colour on an obstacle", EUseItem::COLOR, [](GameBlock& b) { b.Setting(EColor::NONE, EID::BOX, 1, 0); }},
      {"hammer on a block that cannot break", EUseItem::HAMMER,
       [](GameBlock& b) { b.Property().popProperty.Break = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TurnWorld w(Board());
    SetStock(c.item, 2);
    const Played played = UseOnCentre(w, c.item, c.prepare);
    EXPECT_TRUE(played.gone.empty());
    EXPECT_EQ(Stock(c.item), 2);
    EXPECT_EQ(w.stageRules->SelectItem, c.item) << "the booster stays chosen";
  }
  // A tap on a block of a group, with a booster that cannot act on it, is the group's move.
  TurnWorld w(Board());
  SetStock(EUseItem::HAMMER, 2);
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.Plain(0, 7)->Property().popProperty.Break = false;
  w.stageRules->SelectItem = EUseItem::HAMMER;
  w.board->ClickBlock(w.Plain(0, 7));
  w.StepFrames(2);
  EXPECT_EQ(w.stageRules->PreMoveCount, 19);
}

TEST(Boosters, NoneIsSpentWithoutStockOrWhileTapsAreClosed) {
  {
    // The stock ran out after the choice: nothing is spent, the choice goes, the stock stays 0.
    TurnWorld w(Board());
    SetStock(EUseItem::BOMB, 0);
    const Played played = UseOnCentre(w, EUseItem::BOMB);
    EXPECT_TRUE(played.gone.empty());
    EXPECT_EQ(Stock(EUseItem::BOMB), 0);
    EXPECT_EQ(w.stageRules->SelectItem, EUseItem::NONE);
  }
  {
    // Taps are closed (a shuffle, a booster or a move under way): the booster waits.
    TurnWorld w(Board());
    SetStock(EUseItem::HAMMER, 2);
    ASSERT_GE(w.StepUntilWaiting(), 0);
    w.registry->IsSwapAble = false;
    w.stageRules->SelectItem = EUseItem::HAMMER;
    const engine::Handle<GameBlock> centre(w.Plain(4, 4));
    w.board->ClickBlock(centre.Get());
    w.StepFrames(60);
    EXPECT_TRUE(centre);
    EXPECT_EQ(Stock(EUseItem::HAMMER), 2);
    EXPECT_EQ(w.stageRules->SelectItem, EUseItem::HAMMER);
  }
}

}  // namespace
}  // namespace game::testing

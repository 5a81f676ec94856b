/*
 * Puts single blocks on a board built afresh for each test, acts on them, and reads back their
 * rules, hit points, sorting order, cell and score. A test either makes its block through Place or
 * takes the plain block the built board already holds on a cell. Most checks read the state
 * straight after the call, with no time passing; the merge flight alone steps the world clock.
 * Cell, registry and stage are shared state, so a hit on one block shows in the damage mark, the
 * block count and the score too.
 */
#include "blocks/game_block.h"

#include <gtest/gtest.h>

#include <functional>

#include "blocks/block_manager.h"
#include "blocks/e_item.h"
#include "board/board_world.h"

namespace game {
namespace {

using testing::BoardWorld;

class Blocks : public ::testing::Test {
 protected:
  void SetUp() override { w.Build(10); }
  // A new block of that kind on cell (x, y), made the way every creator makes one.
  GameBlock* Place(EID id, int x, int y, EColor color = EColor::RED, int hp = 1) {
    GameBlock* block = w.registry->GetGameBlockOrNull(id);
    // Init clears the pop flags, so it has to run before SetProperty; called after it, a BOX would
    // lose the rules of its record.
    block->Init();
    block->Setting(color, id, hp, 0);
    // The lookup gives null for a kind without a record, and SetProperty has to accept that and
    // leave the block with the plain rules.
    block->SetProperty(w.data->GetObstacleDataOrNULL(static_cast<int>(id)));
    block->SetTile(&w.Cell(x, y));
    block->ApplySprite(0);
    block->SetPosition();
    return block;
  }
  BoardWorld w;
};

TEST_F(Blocks, AKindWithoutARecordPlaysAsAPlainBlock) {
  GameBlock* block = Place(EID::X, 2, 2);
  const BlockProperty& p = block->Property();
  EXPECT_EQ(p.depth, EDepth::NORMAL);
  EXPECT_TRUE(p.moveProperty.Swap && p.moveProperty.Drop && p.moveProperty.AnotherDrop && p.moveProperty.AnotherSwap);
  EXPECT_TRUE(p.popProperty.ColorPop && p.popProperty.BombPop && p.popProperty.Break && p.popProperty.AnotherPop);
  EXPECT_FALSE(p.popProperty.SidePop || p.popProperty.SideBombPop || p.popProperty.SideColorPop ||
               p.popProperty.AntiBomb);
  EXPECT_TRUE(block->collider->Enabled());
}

TEST_F(Blocks, OnlyBlocksOfTheNormalAndTopLayersTakeTaps) {
  struct Case {
    EID id;
    bool tappable;
  };
  // The four blocks pile up on one cell, which does no harm here because each check reads the
  // collider of the block just placed.
  for (const Case c :
       {Case{EID::NORMAL, true}, Case{EID::GOLD, true}, Case{EID::FIZZ, false}, Case{EID::TABLET, false}}) {
    EXPECT_EQ(Place(c.id, 3, 3)->collider->Enabled(), c.tappable) << static_cast<int>(c.id);
  }
}

TEST_F(Blocks, EachBlockChangesOnlyItsOwnRules) {
  GameBlock* first = Place(EID::BOX, 1, 1);
  GameBlock* second = Place(EID::BOX, 2, 1);
  // Property gives a reference into the block, so this write would reach the second BOX and the
  // record itself if SetProperty shared the record instead of copying it.
  first->Property().popProperty.SidePop = false;
  EXPECT_TRUE(second->Property().popProperty.SidePop);
  EXPECT_TRUE(w.data->GetObstacleDataOrNULL(static_cast<int>(EID::BOX))->popProperty.SidePop);
  first->Init();
  EXPECT_FALSE(first->Property().popProperty.BombPop) << "Init clears every flag";
  EXPECT_EQ(first->Property().depth, EDepth::NORMAL) << "and keeps the layer";
}

TEST_F(Blocks, SettingNeverLowersHitPointsButAReusedBlockStartsAfresh) {
  GameBlock* block = Place(EID::NORMAL, 0, 0, EColor::RED, 3);
  // Asking for 1 on a block that has 3 leaves it at 3: a repeated Setting can raise the hit points
  // but not lower them.
  block->Setting(EColor::RED, EID::NORMAL, 1, 0);
  EXPECT_EQ(block->HP(), 3);
  w.Cell(0, 0).RemoveBlock(block);
  // The object's address is kept as its identity. Without the comparison below, a brand-new block
  // would also show 1 hit point and the test would prove nothing about reuse.
  engine::GameObject* object = &block->gameObject();
  block->Clear();
  GameBlock* reused = w.registry->GetGameBlockOrNull(EID::NORMAL);
  ASSERT_EQ(&reused->gameObject(), object) << "the plain block comes back from the pool";
  reused->Setting(EColor::BLUE, EID::NORMAL, 1, 0);
  EXPECT_EQ(reused->HP(), 1) << "not the 3 of its last life";
}

TEST_F(Blocks, RocketsAndTheBombAreColourless) {
  struct Case {
    EID id;
    EColor color;
  };
  // Every case asks for GREEN, so NONE shows that Setting overrides the colour for that kind,
  // while X and COLOR_BOMB keep what they are given.
  for (const Case c :
       {Case{EID::HORIZONTAL, EColor::NONE}, Case{EID::VERTICAL, EColor::NONE}, Case{EID::RHOMBUS, EColor::NONE},
        Case{EID::X, EColor::GREEN}, Case{EID::COLOR_BOMB, EColor::GREEN}}) {
    EXPECT_EQ(Place(c.id, 5, 5, EColor::GREEN)->Color(), c.color) << static_cast<int>(c.id);
  }
}

TEST_F(Blocks, SortingOrderByKindLayerAndRow) {
  struct Case {
    EID id;
    int row;
    int order;
    int highlighted;
  };
  // Highlighting adds 1000 whatever the kind. Plain blocks and FIZZ move by 30 a row, the others
  // by 1: FIZZ on row 1 has 200 + 30 x (27 - 1) = 980, and 1980 when highlighted.
  const Case cases[] = {
      {EID::NORMAL, 4, 700, 1700},                                     // 10 + 30 x (27 - 4)
      {EID::HORIZONTAL, 4, 923, 1923},                                 // 927 - row
      {EID::VERTICAL, 0, 927, 1927},       {EID::GOLD, 4, 973, 1973},  // 977 - row
      {EID::IRONBLOCKBLIND, 2, 975, 1975}, {EID::FIZZ, 1, 200 + 30 * 26, 1200 + 30 * 26},
  };
  for (const Case& c : cases) {
    GameBlock* block = Place(c.id, 6, c.row);
    EXPECT_EQ(block->Renderer()->sortingOrder, c.order) << static_cast<int>(c.id);
    block->SetHighlight(true);
    EXPECT_EQ(block->Renderer()->sortingOrder, c.highlighted) << static_cast<int>(c.id);
    EXPECT_EQ(block->Renderer()->maskInteraction, engine::SpriteMaskInteraction::None);
    // Switching off must restore both values exactly; an order still raised would keep the block
    // above its neighbours.
    block->SetHighlight(false);
    EXPECT_EQ(block->Renderer()->sortingOrder, c.order);
    EXPECT_EQ(block->Renderer()->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
  }
}

TEST_F(Blocks, APlainBlockTakesOneHitPerTurn) {
  GameBlock* block = Place(EID::NORMAL, 4, 4, EColor::RED, 2);
  block->Pop(true);
  EXPECT_EQ(block->HP(), 1);
  EXPECT_TRUE(w.Cell(4, 4).IsDamagedThisTurn());
  // Pop has marked the cell as damaged this turn, and BombPop on the same cell respects that mark,
  // so one of the two hit points survives.
  block->BombPop();
  EXPECT_EQ(block->HP(), 1) << "the explosion finds the cell already hit";
  // One hit's worth of score: the refused explosion adds nothing.
  EXPECT_EQ(w.stage->PreScore, 50);
}

TEST_F(Blocks, APoppedPlainBlockLeavesTheBoardAndTheRegistry) {
  GameBlock* block = w.Cell(4, 4).NormalBlock();
  block->Pop(true);
  EXPECT_EQ(w.Cell(4, 4).NormalBlock(), nullptr);
  // The built board registers 81 blocks, so 80 means that the popped one left the registry as well
  // as its cell.
  EXPECT_EQ(w.registry->Blocks().size(), 80u);
  EXPECT_EQ(w.stage->PreScore, 50);
}

TEST_F(Blocks, AGroupPopUnderAJailPopsTheJail) {
  GameBlock* plain = w.Cell(4, 4).NormalBlock();
  Place(EID::JAIL, 4, 4);
  // The pop is called on the plain block, yet the jail above takes it; the block below keeps its
  // cell and its hit point.
  plain->Pop(true);
  EXPECT_EQ(w.Cell(4, 4).NormalBlock(), plain);
  EXPECT_EQ(plain->HP(), 1);
}

TEST_F(Blocks, ASpecialGoesOffWhenPoppedHitOrMadeMaster) {
  struct Case {
    const char* name;
    EID kind;
    std::function<void(GameBlock&)> act;
    bool bombing;
    bool leaves;  // the block is off its cell at once
  };
  const Case cases[] = {
      {"a popped rocket", EID::HORIZONTAL, [](GameBlock& b) { b.Pop(true); }, true, true},
      {"a rocket hit by an explosion", EID::VERTICAL, [](GameBlock& b) { b.BombPop(); }, true, true},
      {"an X made the master of a plain group", EID::X, [](GameBlock& b) { b.SetMasterBlock(EItem::RHOMBUS_BOMB); },
       true, false},
      {"a plain master: no explosion yet", EID::NORMAL, [](GameBlock& b) { b.SetMasterBlock(EItem::RHOMBUS_BOMB); },
       false, false},
      {"a master that is a special goes off when its group pops it", EID::RHOMBUS,
       [](GameBlock& b) {
         // The flag is set directly because SetMasterBlock would already set a special off, as the
         // X case shows. As a master, the block explodes but stays on its cell.
         b.IsMasterBlock = true;
         b.Pop(true);
       },
       true, false},
      {"a rainbow hit by an explosion: lightning, no waves", EID::COLOR_BOMB, [](GameBlock& b) { b.BombPop(); }, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own board, since an explosion leaves bombing marks and emptied cells
    // that would spoil the next one.
    BoardWorld fresh;
    fresh.Build(10);
    GameBlock* block = fresh.Cell(4, 4).NormalBlock();
    // Setting turns the plain block into the special where it stands, so it is still what
    // NormalBlock returns for the cell.
    block->Setting(EColor::RED, c.kind, 1, 0);
    c.act(*block);
    EXPECT_EQ(fresh.Cell(4, 4).IsBombing(), c.bombing);
    EXPECT_EQ(fresh.Cell(4, 4).NormalBlock() == nullptr, c.leaves);
    EXPECT_EQ(block->IsRainbowActive(), c.kind == EID::COLOR_BOMB);
  }
}

TEST_F(Blocks, AMergeFlightBacksAwayATenthThenLandsOnItsTargetAfterThreeTenths) {
  GameBlock* flyer = w.Cell(2, 4).NormalBlock();
  GameBlock* target = w.Cell(4, 4).NormalBlock();
  const engine::Vector3 from = flyer->transform().Position();
  const engine::Vector3 to = target->transform().Position();
  const float way = (to - from).Magnitude();
  flyer->BlastCombineMove(target);
  EXPECT_FALSE(w.registry->SetcombineMoveCount()) << "a flight is under way";
  constexpr float kStep = 0.001f;
  float farthest = 0.f;
  float farthestAt = 0.f;
  float landedAt = -1.f;
  // The limit of 400 steps is 0.4 s, beyond the expected 0.3 s. If the flight never ends, landedAt
  // stays at -1 and the check on it fails.
  for (int i = 1; i <= 400 && landedAt < 0.f; ++i) {
    w.world.Step(kStep);
    const float off = (flyer->transform().Position() - to).Magnitude();
    if (off > farthest) {
      farthest = off;
      farthestAt = static_cast<float>(i) * kStep;
    }
    if (w.registry->SetcombineMoveCount()) landedAt = static_cast<float>(i) * kStep;
  }
  EXPECT_NEAR(farthest, 1.1f * way, 1e-3f) << "it first backs away by a tenth of the way";
  EXPECT_NEAR(farthestAt, 0.1f, 2 * kStep);
  EXPECT_NEAR(landedAt, 0.3f, 3 * kStep) << "the flight ends once 0.3 s have passed";
  // The comparison is exact, so the last step has to put the flyer on the target's position rather
  // than merely near it.
  EXPECT_EQ(flyer->transform().Position(), to);
}

TEST_F(Blocks, ABlockUnderAJailDoesNotFly) {
  GameBlock* jailed = w.Cell(2, 4).NormalBlock();
  Place(EID::JAIL, 2, 4);
  jailed->BlastCombineMove(w.Cell(4, 4).NormalBlock());
  // True straight after the call means that no flight was counted, so nothing waits for a block
  // that stays put.
  EXPECT_TRUE(w.registry->SetcombineMoveCount());
}

}  // namespace
}  // namespace game

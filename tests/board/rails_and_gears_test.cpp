/*
 * Plays small stages through a TurnWorld and checks how rail chains and gears carry blocks between
 * cells. The two fixtures build a stage, wait until it takes input, start a step directly on the
 * board and wait for the blocks to rest before comparing block handles with cells. The RailsInPlay
 * tests tap a group instead, so there the rail step follows from a counted move. Further cases
 * cover the messages for badly joined pieces and the sprite orders under the spotlight.
 */
#include <gtest/gtest.h>

#include "blocks/big/gear.h"
#include "blocks/obstacles/gear_core.h"
#include "board/rail.h"
#include "turn/turn_world.h"

namespace game {
namespace {

using testing::BuildStage;
using testing::StageLayout;
using testing::TurnWorld;

// A rail piece of chain `order` on (x, y).
StageObject RailAt(int x, int y, int kind, int order = 1, int power = 1) {
  // The fourth value is ten times the chain number, so chain 3 is stored as 30; power and kind
  // fill the two slots after it.
  return {x, y, static_cast<int>(EID::RAIL), order * 10, power, kind};
}

class Rails : public ::testing::Test {
 protected:
  // Has to run before the other helpers, because w is empty until then. A failed ASSERT leaves
  // only this method, not the test that called it.
  void Build(std::vector<StageObject> objects) {
    StageLayout layout;
    layout.objects = std::move(objects);
    w = std::make_unique<TurnWorld>(BuildStage(layout));
    ASSERT_GE(w->StepUntilWaiting(), 0);
  }
  // Steps until the rail or gear step that was started has ended and every block has landed.
  void Settle() {
    ASSERT_GE(w->StepUntil([&] { return w->board->IsRailEnd && w->registry->IsMovingEnd(); }, 600), 0);
  }
  void RailStep() {
    w->board->MovingRail();
    Settle();
  }
  engine::Handle<GameBlock> At(int x, int y) const { return engine::Handle<GameBlock>(w->Plain(x, y)); }
  std::unique_ptr<TurnWorld> w;
};

TEST_F(Rails, AnOpenChainMovesEveryBlockOnePieceAndTheLastOneHopsBackToTheHead) {
  Build({RailAt(2, 4, 2), RailAt(3, 4, 2), RailAt(4, 4, 2)});  // left to right
  ASSERT_EQ(w->board->RailUnions().size(), 1u);
  const auto a = At(2, 4);
  const auto b = At(3, 4);
  const auto c = At(4, 4);
  RailStep();
  // The positions are compared to within 0.001 below, so the bounce has to be over first.
  w->StepFrames(40);  // the landing bounces
  EXPECT_EQ(w->Plain(2, 4), c.Get()) << "through the hop from the chain's end";
  EXPECT_EQ(w->Plain(3, 4), a.Get());
  EXPECT_EQ(w->Plain(4, 4), b.Get());
  for (const auto& block : {a, b, c}) {
    EXPECT_NEAR((block->transform().Position() - block->Tile()->GetPosition()).Magnitude(), 0.f, 1e-3f);
  }
}

// The four corner kinds close the chain, so no block needs the hop back to a head; the tunnel flag
// at the end would show one.
TEST_F(Rails, ACircleMovesEveryBlockOnePieceWithoutAHop) {
  // (3, 3) -> (4, 3) -> (4, 4) -> (3, 4) -> (3, 3), clockwise on screen.
  Build({RailAt(3, 3, 7), RailAt(4, 3, 8), RailAt(4, 4, 12), RailAt(3, 4, 11)});
  ASSERT_TRUE(w->board->RailUnions().front().IsCircle());
  const auto topLeft = At(3, 3);
  const auto bottomLeft = At(3, 4);
  RailStep();
  EXPECT_EQ(w->Plain(4, 3), topLeft.Get());
  EXPECT_EQ(w->Plain(3, 3), bottomLeft.Get());
  EXPECT_FALSE(topLeft->IsTunnel());
}

TEST_F(Rails, EachPartOfAChainWithTwoHeadsMoves) {
  Build({RailAt(1, 2, 2), RailAt(2, 2, 2), RailAt(5, 6, 2), RailAt(6, 6, 2)});
  const auto first = At(1, 2);
  const auto other = At(5, 6);
  RailStep();
  EXPECT_EQ(w->Plain(2, 2), first.Get());
  EXPECT_EQ(w->Plain(6, 6), other.Get());
  EXPECT_TRUE(w->quiet.Contains("Stage 1: chain 1 has 2 parts that do not join; each moves on its own"));
}

// The head in column 2 has power 2 and the others 1. One MovingRail call therefore takes the
// head's block from column 2 over 3 to 4.
TEST_F(Rails, AChainStepsAsOftenAsItsHeadsPowerSays) {
  Build({RailAt(2, 5, 2, 1, 2), RailAt(3, 5, 2, 1, 1), RailAt(4, 5, 2, 1, 1)});
  ASSERT_EQ(w->board->RailUnions().front().Power(), 2);
  const auto a = At(2, 5);
  RailStep();
  EXPECT_EQ(w->Plain(4, 5), a.Get());
}

// The ice lies on the last piece, so it makes the hop from (3, 4) to (2, 4) and must leave nothing
// behind on its old cell.
TEST_F(Rails, ACoverRidesWithItsBlockAndHopsToo) {
  Build({RailAt(2, 4, 2), RailAt(3, 4, 2), {3, 4, static_cast<int>(EID::ICE), 0, 6, 1}});
  GameBlock* ice = w->Cell(3, 4).GetTopBlockOrNull();
  ASSERT_NE(ice, nullptr);
  RailStep();
  EXPECT_EQ(w->Cell(2, 4).GetTopBlockOrNull(), ice);
  EXPECT_EQ(w->Cell(3, 4).GetTopBlockOrNull(), nullptr);
}

TEST_F(Rails, ABoardWithoutChainsEndsItsStepAtOnce) {
  Build({});
  EXPECT_FALSE(w->board->MovingRail());
  EXPECT_TRUE(w->board->IsRailEnd);
}

TEST_F(Rails, PiecesThatJoinNothingOrLeadIntoOneAreLogged) {
  // (6, 2) joins nothing; (2, 6) and (4, 6) both lead into (3, 6).
  Build({RailAt(6, 2, 2, 2), RailAt(2, 6, 2, 3), RailAt(4, 6, 1, 3), RailAt(3, 6, 4, 3), RailAt(3, 7, 4, 3)});
  EXPECT_TRUE(
      w->quiet.Contains("Stage 1: the rail piece at (6, 2) of chain 2 joins no other piece; it carries nothing"));
  EXPECT_TRUE(
      w->quiet.Contains("Stage 1: the rail piece at (2, 6) of chain 3 and the one at (4, 6) both lead into (3, 6)"));
  RailStep();  // and the rest still plays
}

TEST_F(Rails, APiecesSpritesSortByItsRowAndTheSpotlightLiftsBoth) {
  Build({RailAt(2, 6, 2), RailAt(3, 6, 2)});
  const Rail& rail = *w->board->Rails().front();
  ASSERT_TRUE(rail.railRenderer && rail.railTopRenderer);
  struct Case {
    bool lit;
    int rail;
    int top;
    engine::SpriteMaskInteraction mask;
  };
  // Each row lowers the top sprite by 30: row 6 gives 960 - 180 = 780, or 1780 when lit. The unlit
  // case runs twice to prove that a second switch-off does not subtract 1000 again.
  for (const Case c : {Case{true, 1001, 1960 - 30 * 6, engine::SpriteMaskInteraction::None},
                       Case{false, 1, 960 - 30 * 6, engine::SpriteMaskInteraction::VisibleInsideMask},
                       Case{false, 1, 960 - 30 * 6, engine::SpriteMaskInteraction::VisibleInsideMask}}) {
    w->board->Rails().front()->SetHighlight(c.lit);
    EXPECT_EQ(rail.railRenderer->sortingOrder, c.rail) << c.lit;
    EXPECT_EQ(rail.railTopRenderer->sortingOrder, c.top) << c.lit;
    EXPECT_EQ(rail.railRenderer->maskInteraction, c.mask) << c.lit;
  }
}

TEST(RailsInPlay, ACountedMoveStepsTheRailsOnceAfterTheBoardHasSettled) {
  StageLayout layout{.blocks = testing::WithCells(testing::NoGroupPattern(), 'R', {{7, 1}, {7, 2}})};
  layout.objects = {RailAt(2, 6, 2), RailAt(3, 6, 2), RailAt(4, 6, 2)};
  TurnWorld w(BuildStage(layout));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  const engine::Handle<GameBlock> first(w.Plain(2, 6));
  const engine::Handle<GameBlock> last(w.Plain(4, 6));
  ASSERT_TRUE(w.Tap(7, 1));
  // At 19 the tap has been counted, and waiting again means the rail step after it is over. A
  // second step would have taken the first block on to column 4.
  ASSERT_GE(w.StepUntil([&] { return w.IsWaiting() && w.stageRules->PreMoveCount == 19; }), 0);
  EXPECT_EQ(w.Plain(3, 6), first.Get());
  EXPECT_EQ(w.Plain(2, 6), last.Get());
}

TEST(RailsInPlay, ARelicTheRailCarriesOntoItsTargetIsCollectedInTheSameMove) {
  StageLayout layout{.blocks = testing::WithCells(testing::NoGroupPattern(), 'R', {{7, 1}, {7, 2}})};
  // The layout is indexed by row first, so this empties (2, 6) for the relic placed there below.
  layout.blocks[6][2] = '.';
  layout.objects = {RailAt(2, 6, 2),
                    RailAt(3, 6, 2),
                    RailAt(4, 6, 2),
                    {2, 6, static_cast<int>(EID::DROP_RELIC1), 0, 6, 1},
                    {3, 6, static_cast<int>(EID::TARGET_RELIC), 0, 0, 0}};
  layout.missions = {EncodeMission(static_cast<int>(EID::DROP_RELIC1), 0, 2), testing::kEndlessMission[0]};
  TurnWorld w(BuildStage(layout));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  ASSERT_EQ(w.Cell(2, 6).NormalBlock()->ID(), EID::DROP_RELIC1);
  const engine::Handle<GameBlock> relic(w.Cell(2, 6).NormalBlock());
  ASSERT_TRUE(w.Tap(7, 1));
  ASSERT_GE(w.StepUntil([&] { return w.IsWaiting() && w.stageRules->PreMoveCount == 19; }), 0);
  for (GameTile* cell : w.board->Tiles()) {
    const GameBlock* normal = cell->NormalBlock();
    EXPECT_FALSE(normal && normal->ID() == EID::DROP_RELIC1)
        << "still on " << cell->Matrix().x << ", " << cell->Matrix().y;
  }
  // The collected block may be gone or may live on without a cell; both count as collected.
  EXPECT_TRUE(!relic.Get() || !relic->Tile());
}

class Gears : public Rails {
 protected:
  // The gear at (2, 2) covers 3 x 3 cells: the core sits on (3, 3) and the eight cells around it
  // form the ring. The fourth value sets the direction, 0 for clockwise and 1 for
  // counter-clockwise.
  void BuildGear(bool clockwise, std::vector<StageObject> more = {}) {
    more.push_back({2, 2, static_cast<int>(EID::GEAR), clockwise ? 0 : 1, 6, 1});
    Build(std::move(more));
    ASSERT_EQ(w->board->Gears().size(), 1u);
    gear = w->board->Gears().front();
  }
  void GearStep() {
    w->board->MovingGear();
    Settle();
  }
  Gear* gear = nullptr;
};

TEST_F(Gears, TheRingTurnsOneCellAStepAndAPressOnTheCoreTurnsItBack) {
  BuildGear(true);
  const auto topLeft = At(2, 2);
  GearStep();
  EXPECT_EQ(w->Plain(3, 2), topLeft.Get()) << "clockwise: on to the top middle";
  EXPECT_EQ(w->Plain(3, 3)->ID(), EID::GEAR_CORE) << "the core never moves";
  // The press flips the direction, so the next step sends the block on (2, 2) down to (2, 3)
  // instead of right to (3, 2).
  gear->Core()->OnMouseDown();
  EXPECT_FALSE(gear->IsClockwise());
  const auto nowTopLeft = At(2, 2);
  GearStep();
  EXPECT_EQ(w->Plain(2, 3), nowTopLeft.Get()) << "counter-clockwise: down to the middle left";
}

// The side object at (1, 3) is two cells wide and high, so it blocks two neighbouring ring cells.
// The block from (2, 2) skips (2, 3) and (2, 4) and lands on (3, 4).
TEST_F(Gears, BlocksThatCannotBeCarriedStayAndTheRestPassThemBy) {
  BuildGear(false, {{1, 3, static_cast<int>(EID::BIG_SIDE), 0, 6, 1}});  // its (2, 3) and (2, 4) on the ring
  const auto part = At(2, 3);
  ASSERT_EQ(part->ID(), EID::BIG_SIDE);
  const auto topLeft = At(2, 2);
  GearStep();
  EXPECT_EQ(w->Plain(2, 3), part.Get());
  EXPECT_EQ(w->Plain(2, 4)->ID(), EID::BIG_SIDE);
  EXPECT_EQ(w->Plain(3, 4), topLeft.Get()) << "counter-clockwise, past the two parts";
}

// (3, 3) is the core's own cell and leaves the gear at 200. Lighting (4, 4) on the ring raises the
// gear to 1800 and the core by 1000, from 201 to 1201.
TEST_F(Gears, TheSpotlightOnARingCellLightsTheGearButNotOnItsCentre) {
  BuildGear(true);
  gear->SetHighlight({3, 3}, true);
  EXPECT_EQ(gear->gearSprite->sortingOrder, 200);
  gear->SetHighlight({4, 4}, true);
  EXPECT_EQ(gear->gearSprite->sortingOrder, 1800);
  EXPECT_EQ(gear->Core()->Renderer()->sortingOrder, 1201);
  gear->SetHighlight({4, 4}, false);
  EXPECT_EQ(gear->Core()->Renderer()->sortingOrder, 201);
}

}  // namespace
}  // namespace game

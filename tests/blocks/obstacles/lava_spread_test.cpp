/*
 * Covers how lava grows by one cell in an obstacle phase: when it spreads, which neighbour it
 * prefers, and what blocks it. The fixture tests run phases on a full board and compare the lava
 * blocks with the running LavaCount, which has to be kept in step by hand when lava is placed. The
 * last test builds a small stage and asks FindLavaSpread directly, without running a phase.
 */
#include "blocks/obstacles/lava_spread.h"

#include <gtest/gtest.h>

#include "blocks/obstacles/obstacle_world.h"
#include "foundation/play_state.h"
#include "turn/turn_world.h"

namespace game {
namespace {

using testing::ObstacleWorld;

constexpr EDirection kSides[] = {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN};

class Lava : public ::testing::Test {
 protected:
  void RunPhase() { ASSERT_TRUE(o.RunPhase()); }
  GameBlock* PlaceLava(int x, int y, int hp = 1) {
    GameBlock* lava = o.Place(EID::LAVA, x, y, EColor::NONE, hp);
    // Placing a block does not count it here, so the helper adds its hit points itself. The count
    // is in hit points, not cells: one lava of two hit points gives 2.
    play().LavaCount.Raise(hp);
    return lava;
  }
  // The lava blocks on the board.
  int LavaCells() const { return static_cast<int>(o.w.registry->GetBlocksToUseID(EID::LAVA).size()); }
  bool IsLava(int x, int y) const {
    const GameBlock* b = o.Plain(x, y);
    return b && b->ID() == EID::LAVA;
  }
  PlayState& play() { return PlayState::Of(o.w.world); }
  ObstacleWorld o;
};

TEST_F(Lava, SpreadsOntoOneNeighbourUnlessThePlayerReducedItThisMove) {
  MissionKind& mission = o.AddMission(EID::LAVA, 4);
  GameBlock* lava = PlaceLava(4, 4, 2);
  // Nothing hit the lava, so it spreads: the cells go from 1 to 2, LavaCount from 2 to 3 and the
  // mission from 4 to 5.
  RunPhase();
  EXPECT_EQ(LavaCells(), 2);
  EXPECT_EQ(play().LavaCount, 3);
  EXPECT_EQ(mission.count, 5) << "the new lava is one more for the mission";
  EXPECT_EQ(o.TakeClips(), std::vector<std::string>{"LavaCreate"});
  int neighbours = 0;
  for (EDirection d : kSides) neighbours += IsLava(4 + CellPosition::Step(d).x, 4 + CellPosition::Step(d).y);
  EXPECT_EQ(neighbours, 1);

  lava->BombPop();  // 2 -> 1: the move reduced the lava
  o.w.board->TileBombEnd();
  o.w.registry->BombEnd();
  // The hit brought LavaCount from 3 to 2, and this phase adds nothing: still two cells and a
  // count of 2.
  RunPhase();
  EXPECT_EQ(LavaCells(), 2);
  EXPECT_EQ(play().LavaCount, 2);

  RunPhase();  // a move without a lava hit
  EXPECT_EQ(LavaCells(), 3);
  EXPECT_EQ(play().LavaCount, 3);
}

TEST_F(Lava, TakesAnEmptyCellBeforeAPlainBlockAndAPlainBlockBeforeASpecial) {
  PlaceLava(4, 4);
  // The lava at (4, 4) now has an empty cell at (5, 4), the special at (4, 3) and plain blocks on
  // its two other sides.
  o.Take(o.Plain(5, 4));
  o.Place(EID::X, 4, 3, EColor::NONE);
  RunPhase();
  EXPECT_TRUE(IsLava(5, 4)) << "the empty cell";

  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    // Back to one lava between three plain blocks and the special.
    for (CellPosition at : {CellPosition{3, 4}, CellPosition{5, 4}, CellPosition{4, 5}}) {
      // The cell of the special is not restored, because the test expects that lava never takes it
      // in these rounds.
      if (IsLava(at.x, at.y)) o.Place(EID::NORMAL, at.x, at.y, EColor::RED);
    }
    play().LavaCount.Reset();
    play().LavaCount.Raise(1);
    engine::Random::InitState(seed);
    RunPhase();
    EXPECT_EQ(LavaCells(), 2) << seed;
    EXPECT_FALSE(IsLava(4, 3)) << "not the special while plain blocks are there, seed " << seed;
  }

  // Boxes close the other three sides, which leaves the special at (4, 3) as the only cell to
  // take.
  for (int x : {3, 5}) o.Place(EID::BOX, x, 4, EColor::NONE, 1);
  o.Place(EID::BOX, 4, 5, EColor::NONE, 1);
  play().LavaCount.Reset();
  play().LavaCount.Raise(1);
  const int score = o.Score();
  RunPhase();
  EXPECT_TRUE(IsLava(4, 3)) << "a special when nothing else is left";
  EXPECT_FALSE(o.w.Cell(4, 3).IsBombing()) << "taken by the lava, it does not go off";
  EXPECT_EQ(o.Score(), score);
}

TEST_F(Lava, WithTwoLavasThatCanSpreadTheLaterOneDecides) {
  PlaceLava(1, 2);
  PlaceLava(7, 6);
  // Each lava gets one empty neighbour, so both could spread. Only one does, and it is the one
  // placed second.
  o.Take(o.Plain(1, 3));
  o.Take(o.Plain(7, 5));
  RunPhase();
  EXPECT_TRUE(IsLava(7, 5));
  EXPECT_EQ(o.Plain(1, 3), nullptr);
}

TEST_F(Lava, NeitherSpreadsNorCountsWhileARainbowRuns) {
  PlaceLava(4, 4);
  // The flag stays set for the whole phase. The phase must still report its end, which RunPhase
  // asserts, but without a new lava.
  o.w.registry->isRainbowCoroutine = true;
  RunPhase();
  EXPECT_EQ(LavaCells(), 1);
  EXPECT_EQ(play().LavaCount, 1);
}

TEST(LavaOnTheBoard, NeverCrossesLaddersHolesBarricadesOrObstaclesAndStaysUnderACover) {
  using game::testing::StageLayout;
  using game::testing::TurnWorld;
  StageLayout layout;
  // Together with the objects below, this shuts all four sides of the lava at (4, 4): a ladder
  // above, a hole to the left, a barricade on the edge to the right and a box underneath.
  layout.tiles = {{{4, 3}, {ETileKind::LADDER, EDirection::DOWN}}, {{3, 4}, {ETileKind::VOID, EDirection::DOWN}}};
  layout.objects = {{4, 4, static_cast<int>(EID::LAVA), 0, 6, 1},
                    {5, 4, static_cast<int>(EID::BARRICADE), 1, 0, 0},  // on the left edge of (5, 4)
                    {4, 5, static_cast<int>(EID::BOX), 0, 6, 1}};
  TurnWorld w(game::testing::BuildStage(layout));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  const std::vector<GameBlock*> lavas = w.registry->GetBlocksToUseID(EID::LAVA);
  ASSERT_EQ(lavas.size(), 1u);
  EXPECT_FALSE(FindLavaSpread(lavas, *w.board, *w.registry));

  // A special under ice: the cover is not looked at in the last pass.
  w.Cell(4, 5).RemoveBlock(w.Plain(4, 5));
  GameBlock* special = w.registry->GetGameBlockOrNull(EID::VERTICAL);
  w.registry->SetUpNewBlock(*special, w.Cell(4, 5), EID::VERTICAL, EColor::NONE, 1, 0);
  GameBlock* ice = w.registry->GetGameBlockOrNull(EID::ICE);
  w.registry->SetUpNewBlock(*ice, w.Cell(4, 5), EID::ICE, EColor::NONE, 1, 0);
  const auto found = FindLavaSpread(lavas, *w.board, *w.registry);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->cell, &w.Cell(4, 5));
  EXPECT_EQ(found->direction, EDirection::DOWN);

  // Lava under a cover other than gold does not spread at all.
  GameBlock* cover = w.registry->GetGameBlockOrNull(EID::ICE);
  // The special at (4, 5) can still be taken, as the search above has just shown, so only the
  // cover on the lava's own cell can make this search come back empty.
  w.registry->SetUpNewBlock(*cover, w.Cell(4, 4), EID::ICE, EColor::NONE, 1, 0);
  EXPECT_FALSE(FindLavaSpread(lavas, *w.board, *w.registry));
}

}  // namespace
}  // namespace game

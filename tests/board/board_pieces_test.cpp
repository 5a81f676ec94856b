/*
 * Checks the rules of the board's pieces on small fixture stages: which cells may give, receive or
 * swap a block, whether stored neighbour links agree with a fresh walk, when the build's shuffle
 * gives up, how rails are joined into chains, and how the gravity arrows run. A BoardWorld is
 * built for a stage, a test alters a few cells, and the board is then asked directly. Most checks
 * need no frames; time is stepped for the rebuild and for the arrows. The expected cells and
 * counts belong to the stage numbers passed to Build, so changing a fixture changes what these
 * tests mean.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "blocks/game_block.h"
#include "board/board_world.h"
#include "board/rail.h"
#include "engine/core/time.h"
#include "foundation/auto_destroy.h"

namespace game {
namespace {

using testing::BoardWorld;

// Stage 1: a horizontal barricade on the top edge of (1, 1), a GOLD cover on (5, 4).
class CellGates : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, so cells emptied or tunnels set in one
  // test do not reach the next.
  void SetUp() override { w.Build(1); }
  // Leaves the cell without its plain block. The pointer is fetched first because the block is
  // still needed for Clear() after the cell has let go of it. The cell must hold a block, as the
  // pointer is used unchecked.
  void Empty(int x, int y) {
    GameBlock* block = w.Cell(x, y).NormalBlock();
    w.Cell(x, y).RemoveBlock(block);
    block->Clear();
  }
  BoardWorld w;
};

TEST_F(CellGates, WhoMayLeaveACell) {
  // These are the cells below (1, 0), (6, 0) and (5, 4). With room below all three, a refusal
  // there comes from the barricade or the cover and not from a full cell.
  Empty(1, 1);
  Empty(6, 1);
  Empty(5, 5);
  EXPECT_FALSE(w.Cell(1, 0).IsDropAble(EDirection::DOWN)) << "a barricade on the edge below";
  EXPECT_TRUE(w.Cell(6, 0).IsDropAble(EDirection::DOWN)) << "the same fall without one";
  EXPECT_TRUE(w.Cell(1, 0).IsDropAble(EDirection::NONE)) << "NONE tests no barricade and no next cell";
  EXPECT_FALSE(w.Cell(5, 4).IsDropAble(EDirection::DOWN)) << "held by a cover that lets nothing fall";
  EXPECT_FALSE(w.Cell(0, 8).IsDropAble(EDirection::DOWN)) << "a block on an END cell rests there";
  EXPECT_FALSE(w.Cell(1, 1).IsDropAble(EDirection::DOWN)) << "no block to leave";
}

TEST_F(CellGates, WhoMayReceiveABlock) {
  Empty(1, 1);
  EXPECT_TRUE(w.Cell(1, 1).IsDroppedAble()) << "an empty cell";
  EXPECT_FALSE(w.Cell(2, 2).IsDroppedAble()) << "a plain block that stays";
  // Cell and block are the same as in the check before; the flag alone turns the answer, although
  // the block is still there.
  w.Cell(2, 2).NormalBlock()->SetIsDropped(true);
  EXPECT_TRUE(w.Cell(2, 2).IsDroppedAble()) << "a plain block about to leave";
  EXPECT_FALSE(w.Cell(0, 0).IsDroppedAble()) << "START cells never receive";
  EXPECT_FALSE(w.Cell(5, 4).IsDroppedAble()) << "a cover that lets nothing fall";
}

TEST_F(CellGates, ATunnelAddedOrCutDecidesWhereTheCellsBlockMayGo) {
  // The tunnel leads first to this emptied cell and later to (3, 6), which still has its block, so
  // the exit's state decides while the cell below (6, 3) stays full.
  Empty(3, 5);
  GameTile& cell = w.Cell(6, 3);
  EXPECT_FALSE(cell.IsDropAble(EDirection::DOWN)) << "the block below stays";
  cell.SetExitTunnel(&w.Cell(3, 5));
  EXPECT_TRUE(cell.IsDropAble(EDirection::DOWN)) << "the tunnel's empty exit takes it";
  EXPECT_TRUE(cell.IsDropAble(EDirection::NONE));
  cell.SetExitTunnel(&w.Cell(3, 6));
  EXPECT_FALSE(cell.IsDropAble(EDirection::DOWN)) << "an exit whose block stays takes none";
  cell.SetExitTunnel(nullptr);
  Empty(6, 4);
  EXPECT_TRUE(cell.IsDropAble(EDirection::DOWN)) << "cut again, the emptied cell below takes it";
}

// The drop tests read each cell's neighbour and landing cell toward its drop direction, and the
// group search its four straight neighbours, from links worked out again only when the lanes
// change: they must match the plain walk after a build and after a rebuild on the cells the pool
// hands out again.
TEST(DropLinks, MatchThePlainWalkAfterEveryBuild) {
  BoardWorld w;
  // The lambda returns void because ASSERT_FALSE needs that; a failed assertion leaves the lambda,
  // not the whole test.
  const auto expectPlainWalk = [&](const char* when) {
    SCOPED_TRACE(when);
    ASSERT_FALSE(w.board->Tiles().empty());
    for (const GameTile* cell : w.board->Tiles()) {
      const EDirection d = cell->DropDirection();
      EXPECT_EQ(cell->DropNeighbourOrNull(), cell->GetConnectTileOrNull(d));
      EXPECT_EQ(cell->DropLandingTileOrNull(), cell->LandingTileOrNull(d));
      for (EDirection side : {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN}) {
        EXPECT_EQ(cell->SideOrNull(side), cell->GetConnectTileOrNull(side));
      }
    }
  };
  w.Build(4);  // ladders falling UP and RIGHT
  expectPlainWalk("a board of ladders");
  // Ladders are followed by straight lanes and those by ladders again, so a link left over from
  // the previous layout would differ from the walk in either direction.
  for (int stage : {1, 4}) {
    w.registry->Clear();
    w.board->Clear();
    w.world.Step(1.f / 60.f);
    w.Build(stage);
    expectPlainWalk(stage == 1 ? "straight lanes on recycled cells" : "the ladders again");
  }
}

TEST_F(CellGates, WhoMayBeSwapped) {
  Empty(1, 1);
  EXPECT_FALSE(w.Cell(1, 1).IsSwapAble(EDirection::NONE)) << "no block";
  EXPECT_TRUE(w.Cell(2, 2).IsSwapAble(EDirection::NONE));
  EXPECT_FALSE(w.Cell(5, 4).IsSwapAble(EDirection::NONE)) << "the cover does not let its block be swapped";
  EXPECT_FALSE(w.Cell(1, 0).IsSwapAble(EDirection::DOWN)) << "a direction asks only for a barricade";
  EXPECT_TRUE(w.Cell(1, 0).IsSwapAble(EDirection::LEFT));
}

TEST(BuildShuffle, GivesUpAfterAThousandAndTwoPasses) {
  // One plain block alone on the board: no pass can make a group. Each pass draws one random
  // cell for it and nothing else draws, so the generator shows how many passes were made.
  BoardWorld w;
  w.Build(12);
  // This is the first draw after the build, number 1003 if the shuffle made 1002 passes. It has to
  // be taken before the generator is seeded again.
  const float after = engine::Random::Value();
  // 7 is the seed BoardWorld's constructor uses, so the replay starts from the same point as the
  // build.
  engine::Random::InitState(7);
  for (int pass = 0; pass < 1002; ++pass) engine::Random::Range(0, 1);
  EXPECT_EQ(after, engine::Random::Value());
  EXPECT_EQ(w.Cell(4, 4).NormalBlock()->Tile(), &w.Cell(4, 4)) << "the last pass's layout stays";
}

TEST(RailChains, OpenChainsStartAtTheirHeadAndCirclesAtTheRightmostTopPiece) {
  BoardWorld w;
  w.Build(13);
  const auto& chains = w.board->RailUnions();
  ASSERT_EQ(chains.size(), 2u);
  // Lists a chain's cells in the order of Rails(), so the comparisons below check the order as
  // well as the members.
  auto cells = [](const RailUnion& chain) {
    std::vector<CellPosition> at;
    for (const Rail* r : chain.Rails()) at.push_back(r->RailProperty().matrix);
    return at;
  };
  EXPECT_FALSE(chains[0].IsCircle());
  EXPECT_EQ(cells(chains[0]), (std::vector<CellPosition>{{1, 2}, {2, 2}, {3, 2}}));
  EXPECT_EQ(chains[0].Rails()[0]->NextRail(), chains[0].Rails()[1]);
  EXPECT_EQ(chains[0].Rails()[0]->PreRail(), nullptr);
  EXPECT_TRUE(chains[1].IsCircle());
  // Row 5 is the top row of this circle and x = 6 its right end, so the list has to begin at (6,
  // 5).
  EXPECT_EQ(cells(chains[1]), (std::vector<CellPosition>{{6, 5}, {6, 6}, {5, 5}, {5, 6}}));
  EXPECT_EQ(chains[1].Power(), 1) << "the power of the chain's first piece";
  // A later piece carries power 2 while the chain reports 1, so the chain's power is not the
  // largest among its pieces.
  EXPECT_EQ(chains[1].Rails()[2]->RailProperty().property.power, 2);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(GravityArrows, RunDownEveryLaneOneCellEveryFifteenHundredthsOfASecond) {
  testing::BoardWorld w;
  w.Build(10);  // nine straight lanes of nine cells
  // Turns heights back into rows: row 0 lies at y = 1.84 and each row 0.8 lower, so y = -4.56
  // gives 6.4 / 0.8 = 8. Rounding absorbs small float errors, and the set merges the arrows of one
  // row.
  auto rowsShown = [&] {
    std::set<long> rows;
    for (const AutoDestroy* arrow : w.world.FindObjectsOfType<AutoDestroy>()) {
      rows.insert(std::lround((1.84f - arrow->transform().Position().y) / 0.8f));
    }
    return rows;
  };
  // Steps whole frames, so it may stop up to one frame past the given time.
  auto stepTo = [&](float seconds) {
    while (engine::Time::Seconds() < seconds) w.world.Step(1.f / 60.f);
  };
  // The checks are offsets from this moment. Cycle n starts at (n - 1) * 0.15 s: the second at
  // 0.15 s, just before the 0.16 s check, and the ninth at 8 * 0.15 = 1.2 s.
  const float start = engine::Time::Seconds();
  w.board->ShowGravity();
  EXPECT_EQ(rowsShown(), (std::set<long>{0}));
  EXPECT_EQ(w.world.FindObjectsOfType<AutoDestroy>().size(), 9u) << "one arrow on every START cell";
  stepTo(start + 0.16f);
  EXPECT_EQ(rowsShown(), (std::set<long>{0, 1}));
  stepTo(start + 1.25f);
  EXPECT_EQ(*rowsShown().rbegin(), 8) << "the ninth cycle reaches the END cells at 1.2 s";
  stepTo(start + 2.f);
  EXPECT_TRUE(rowsShown().empty()) << "no cycle after the lanes' last cells, and the arrows go";
}

}  // namespace
}  // namespace game

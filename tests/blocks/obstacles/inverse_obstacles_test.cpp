/*
 * Hits inverse blocks of two hit points once and checks how their rules turn over at one hit
 * point: the gravity kind stops falling, and the colour kind takes a colour and from then on
 * yields only to side pops of it. The fixture holds a fresh board for each test and closes a blast
 * between pops that must count separately.
 */
#include <gtest/gtest.h>

#include "blocks/obstacles/inverse_color.h"
#include "blocks/obstacles/inverse_gravity.h"
#include "blocks/obstacles/obstacle_world.h"

namespace game {
namespace {

using testing::ObstacleWorld;

class InverseObstacles : public ::testing::Test {
 protected:
  void EndBlast() {
    o.w.board->TileBombEnd();
    o.w.registry->BombEnd();
  }
  ObstacleWorld o;
};

TEST_F(InverseObstacles, AnInverseGravityBlockStopsFallingAtItsLastHitPoint) {
  GameBlock* block = o.Place(EID::INVERSE_GRAVITY, 3, 3, EColor::NONE, 2);
  GameBlock* other = o.Place(EID::INVERSE_GRAVITY, 5, 3, EColor::NONE, 2);
  ASSERT_NE(dynamic_cast<InverseGravity*>(block), nullptr);
  EXPECT_TRUE(block->IsDropAble());
  block->SidePop(EColor::RED, EDirection::UP);
  EXPECT_EQ(block->HP(), 1);
  EXPECT_FALSE(block->IsDropAble());
  EXPECT_TRUE(other->IsDropAble()) << "only its own rules change";
  // The shared record of the kind still allows the drop, so the hit may only change rules that
  // belong to the block itself.
  EXPECT_TRUE(o.w.data->GetObstacleDataOrNULL(static_cast<int>(EID::INVERSE_GRAVITY))->moveProperty.Drop);
}

TEST_F(InverseObstacles, AnInverseColourBlockTakesTheColourOfTheGroupThatBroughtItToOne) {
  GameBlock* block = o.Place(EID::INVERSE_COLOR, 4, 4, EColor::NONE, 2);
  ASSERT_NE(dynamic_cast<InverseColor*>(block), nullptr);
  block->SidePop(EColor::RED, EDirection::UP);
  EXPECT_EQ(block->HP(), 1);
  EXPECT_EQ(block->Color(), EColor::RED);
  EXPECT_FALSE(block->Property().popProperty.SidePop);
  EXPECT_TRUE(block->Property().popProperty.SideColorPop);
  EndBlast();
  // The block is red now: blue leaves it at 1, and the red pop after it takes the last hit point
  // and empties the cell.
  block->SidePop(EColor::BLUE, EDirection::UP);
  EXPECT_EQ(block->HP(), 1) << "from now on only red groups hurt it";
  block->SidePop(EColor::RED, EDirection::UP);
  EXPECT_EQ(o.w.Cell(4, 4).NormalBlock(), nullptr);
}

TEST_F(InverseObstacles, AnExplosionGivesAnInverseColourBlockAStageColour) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    engine::Random::InitState(seed);
    // Place removes the block left by the previous seed, so each round starts again from two hit
    // points and no colour.
    GameBlock* block = o.Place(EID::INVERSE_COLOR, 2, 6, EColor::NONE, 2);
    block->BombPop();
    EXPECT_EQ(block->HP(), 1);
    EXPECT_GE(static_cast<int>(block->Color()), 0);
    EXPECT_LT(static_cast<int>(block->Color()), o.w.stage->GetBlockColorCount());
    EXPECT_TRUE(block->Property().popProperty.SideColorPop);
    EndBlast();
  }
}

}  // namespace
}  // namespace game

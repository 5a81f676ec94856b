/*
 * Follows two obstacles that change state from move to move: one regains a lost hit point, the
 * other switches between taking hits and ignoring them. Each test mixes direct hits with RunPhase,
 * which plays the end of a move, and reads the state in between.
 */
#include <gtest/gtest.h>

#include "blocks/obstacles/double_block.h"
#include "blocks/obstacles/obstacle_world.h"
#include "blocks/obstacles/turn_box.h"

namespace game {
namespace {

using testing::ObstacleWorld;

// The hit points run 2, then 1 after the hit, 1 after the first phase and 2 after the second; the
// third adds none.
TEST(DoubleBlock, HealsAtTheEndOfTheFirstMoveWithoutAHitAfterTheOneThatOpenedIt) {
  ObstacleWorld o;
  GameBlock* block = o.Place(EID::DOUBLE, 4, 4, EColor::NONE, 2);
  ASSERT_NE(dynamic_cast<DoubleBlock*>(block), nullptr);
  block->SidePop(EColor::RED, EDirection::UP);
  EXPECT_EQ(o.TakeClips(), std::vector<std::string>{"Double_Open"});
  ASSERT_TRUE(o.RunPhase());
  EXPECT_EQ(block->HP(), 1) << "not at the end of the move that hit it";
  ASSERT_TRUE(o.RunPhase());
  EXPECT_EQ(block->HP(), 2);
  EXPECT_EQ(o.TakeClips(), std::vector<std::string>{"Double_Close"});
  ASSERT_TRUE(o.RunPhase());
  EXPECT_EQ(block->HP(), 2);
}

// The box starts open and red. Closed, it has no colour and ignores both hits, so 3 stays 3 until
// the reopened box drops to 2.
TEST(TurnBox, OpensAndClosesAtEveryMoveAndOnlyAnOpenBoxTakesSidePopsAndExplosions) {
  ObstacleWorld o;
  GameBlock* box = o.Place(EID::TURN_BOX, 4, 4, EColor::RED, 3);
  ASSERT_NE(dynamic_cast<TurnBox*>(box), nullptr);
  EXPECT_TRUE(box->Property().popProperty.SidePop && box->Property().popProperty.BombPop);
  ASSERT_TRUE(o.RunPhase());
  EXPECT_EQ(box->Color(), EColor::NONE);
  EXPECT_FALSE(box->Property().popProperty.SidePop || box->Property().popProperty.BombPop);
  box->SidePop(EColor::RED, EDirection::UP);
  box->BombPop();
  EXPECT_EQ(box->HP(), 3);
  ASSERT_TRUE(o.RunPhase());
  EXPECT_EQ(box->Color(), EColor::RED);
  box->SidePop(EColor::RED, EDirection::UP);
  EXPECT_EQ(box->HP(), 2);
}

}  // namespace
}  // namespace game

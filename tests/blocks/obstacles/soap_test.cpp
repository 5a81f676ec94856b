/*
 * Checks what a hit on the soap leaves behind, calling SidePop and BombPop directly on an
 * ObstacleWorld board and then reading the cells, the hit points and the gold mission. Gold and
 * damage are judged apart: one hit may spawn gold without hurting the soap, another may hurt it
 * without spawning any.
 */
#include "blocks/obstacles/soap.h"

#include <gtest/gtest.h>

#include "blocks/obstacles/obstacle_world.h"

namespace game {
namespace {

using testing::ObstacleWorld;

int GoldOnBoard(const ObstacleWorld& o) {
  return static_cast<int>(o.w.registry->GetBlocksToUseID(EID::GOLD).size());
}

TEST(Soap, EveryHitCoversTheFreeCellsOfItsSquareWithGoldForTheGoldMission) {
  // The square of (1, 1) is x 0 to 2 by y 0 to 2, nine cells. The two ladders and the iced cell
  // drop out, which leaves 6 gold, and the mission grows by as many: 2 + 6 = 8.
  ObstacleWorld o(4);  // (0, 0) and (1, 0) are ladders
  MissionKind& gold = o.AddMission(EID::GOLD, 2);
  GameBlock* soap = o.Place(EID::SOAP, 1, 1, EColor::NONE, 2);
  ASSERT_NE(dynamic_cast<Soap*>(soap), nullptr);
  o.Place(EID::ICE, 2, 2, EColor::NONE, 1);  // covered: no gold
  soap->SidePop(EColor::RED, EDirection::LEFT);
  EXPECT_EQ(GoldOnBoard(o), 6);
  EXPECT_EQ(gold.count, 8);
  EXPECT_EQ(soap->HP(), 1);
  for (CellPosition at : {CellPosition{0, 0}, CellPosition{1, 0}, CellPosition{2, 2}}) {
    const GameBlock* top = o.w.Cell(at.x, at.y).GetTopBlockOrNull();
    EXPECT_TRUE(!top || top->ID() != EID::GOLD) << at.x << ", " << at.y;
  }
  const GameBlock* own = o.w.Cell(1, 1).GetTopBlockOrNull();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->ID(), EID::GOLD) << "its own cell too";
  EXPECT_TRUE(own->isInvicibility);
}

TEST(Soap, SpawnsGoldEvenWhenItCannotBeHurt) {
  ObstacleWorld o;
  GameBlock* soap = o.Place(EID::SOAP, 4, 4, EColor::NONE, 2);
  // With the block's flag and its cell's flag both set the soap takes no damage, yet all nine
  // cells, its own included, turn to gold.
  soap->isInvicibility = true;
  o.w.Cell(4, 4).SetIsDamagedThisTurn(true);
  soap->SidePop(EColor::RED, EDirection::UP);
  EXPECT_EQ(GoldOnBoard(o), 9);
  EXPECT_EQ(soap->HP(), 2);
}

TEST(Soap, WithoutItsSidePopRuleOnlyExplosionsSpawnGold) {
  ObstacleWorld o;
  GameBlock* soap = o.Place(EID::SOAP, 4, 4, EColor::RED, 2);
  soap->Property().popProperty.SidePop = false;
  soap->Property().popProperty.SideColorPop = true;
  soap->SidePop(EColor::RED, EDirection::UP);
  EXPECT_EQ(GoldOnBoard(o), 0);
  EXPECT_EQ(soap->HP(), 1) << "a group of its colour still hurts it";
  o.w.board->TileBombEnd();
  soap->BombPop();
  EXPECT_EQ(GoldOnBoard(o), 9);
}

}  // namespace
}  // namespace game

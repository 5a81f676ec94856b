/*
 * Checks that a chameleon turns to a different colour of the stage in every obstacle phase, and
 * that it keeps its colour when the stage has only one. The first test runs whole phases on the
 * ready-made board; the second builds its own stage and triggers the ability directly.
 */
#include "blocks/obstacles/chameleon_block.h"

#include <gtest/gtest.h>

#include "blocks/obstacles/obstacle_world.h"
#include "turn/turn_world.h"

namespace game {
namespace {

using testing::ObstacleWorld;

TEST(Chameleon, TakesAnotherStageColourAtEveryMove) {
  ObstacleWorld o;  // three colours
  GameBlock* chameleon = o.Place(EID::CHAMELEON, 4, 4, EColor::GREEN);
  ASSERT_NE(dynamic_cast<ChameleonBlock*>(chameleon), nullptr);
  std::array<int, 3> seen{};
  for (int move = 0; move < 30; ++move) {
    const EColor before = chameleon->Color();
    ASSERT_TRUE(o.RunPhase());
    EXPECT_NE(chameleon->Color(), before);
    // The colour indexes seen on the next line, so a value past the third colour has to end the
    // test here.
    ASSERT_LT(static_cast<int>(chameleon->Color()), 3);
    ++seen[static_cast<std::size_t>(chameleon->Color())];
  }
  for (int count : seen) EXPECT_GT(count, 0);
}

TEST(Chameleon, KeepsItsColourOnAStageOfOneColour) {
  testing::StageLayout layout;
  layout.colorCount = 1;
  layout.objects = {{4, 4, static_cast<int>(EID::CHAMELEON), 0, static_cast<int>(EColor::RED), 1}};
  testing::TurnWorld w(testing::BuildStage(layout));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  GameBlock* chameleon = w.Plain(4, 4);
  ASSERT_EQ(chameleon->ID(), EID::CHAMELEON);
  chameleon->ActiveAbility();
  EXPECT_EQ(chameleon->Color(), EColor::RED);
}

}  // namespace
}  // namespace game

// The tap of the block registry: which taps are taken, what a pending tap becomes, and the
// outline of the tap hint.

#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "turn/turn_world.h"

namespace game::testing {
namespace {

StageLayout TrioAndSpecials() {
  std::vector<std::string> rows = WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}});
  rows[0][0] = 'h';  // a lone rocket
  rows[0][7] = 'h';  // a rocket linked to a bomb
  rows[0][8] = 'b';
  rows[2][0] = 'c';  // a lone rainbow
  return {.blocks = rows};
}

TEST(BlastTap, TheCombineCheckByTheTappedKind) {
  struct Case {
    int x, y;
    bool combine;
  };
  const Case cases[] = {
      {0, 0, false},  // a lone rocket pops through the merge state as a group of one
      {7, 0, true},   // a rocket linked to another special
      {8, 0, true},   // the bomb of that pair
      {0, 2, true},   // a rainbow, linked or not
      {4, 7, false},  // a plain group
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    TurnWorld w(BuildStage(TrioAndSpecials()));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    w.registry->BlastTouchBlock(w.Plain(c.x, c.y));
    ASSERT_TRUE(w.registry->BlastTouchCheck());
    EXPECT_EQ(w.registry->BlastCombineCheck(), c.combine);
  }
}

TEST(BlastTap, APressAndReleaseInOneFrameArriveAsATap) {
  // A touchpad tap or a synthetic click: the pointer comes onto the block, presses and lets go
  // before the next frame, with no hover frame before it.
  TurnWorld w(BuildStage(TrioAndSpecials()));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  const int moves = w.stageRules->PreMoveCount;
  engine::Vector2 screen;
  ASSERT_TRUE(engine::TestPointer::ScreenPosition(w.Plain(4, 7)->transform().Position().xy(), screen));
  auto& input = w.world.GetSystem<engine::InputSystem>();
  for (auto phase : {engine::PointerPhase::Move, engine::PointerPhase::Down, engine::PointerPhase::Up}) {
    input.PushPointer({phase, screen});
  }
  w.world.Step(kFrame);
  EXPECT_EQ(w.stageRules->PreMoveCount, moves - 1) << "the move was counted";
}

TEST(BlastTap, ATapOutsideEveryGroupOrASecondTapIsIgnored) {
  TurnWorld w(BuildStage(TrioAndSpecials()));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.registry->BlastTouchBlock(w.Plain(1, 4));  // a plain block with no neighbour of its colour
  EXPECT_FALSE(w.registry->BlastTouchCheck());
  w.registry->BlastTouchBlock(w.Plain(4, 6));
  w.registry->BlastTouchBlock(w.Plain(0, 2));
  EXPECT_EQ(w.registry->TouchBlock(), w.Plain(4, 6));
}

TEST(BlastTap, AtZeroMovesATapIsIgnoredAndAPendingTapIsStillDropped) {
  TurnWorld w(BuildStage(TrioAndSpecials()));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.registry->BlastTouchBlock(w.Plain(4, 7));
  ASSERT_TRUE(w.registry->BlastTouchCheck());
  w.stageRules->PreMoveCount = 0;  // the move that used the last one (a combination) is over
  w.registry->BlastTouchBlock(nullptr);
  EXPECT_FALSE(w.registry->BlastTouchCheck());
  w.registry->IsEndObstacleActive = true;
  w.registry->BlastTouchBlock(w.Plain(4, 7));
  EXPECT_FALSE(w.registry->BlastTouchCheck());
  EXPECT_TRUE(w.registry->IsEndObstacleActive) << "an ignored tap owes no obstacle phase";
}

TEST(BlastTap, APopNeverReachesBlocksThePoolHasHandedOutAgain) {
  TurnWorld w(BuildStage(TrioAndSpecials()));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.registry->BlastTouchBlock(w.Plain(4, 7));
  // The group leaves the board some other way, and the pool hands its objects out again.
  for (int y : {6, 7, 8}) {
    GameBlock* b = w.Plain(4, y);
    w.Cell(4, y).RemoveBlock(b);
    b->Clear();
  }
  std::vector<engine::Handle<GameBlock>> reused;
  for (int y : {6, 7, 8}) {
    GameBlock* b = w.registry->GetGameBlockOrNull(EID::NORMAL);
    ASSERT_NE(b, nullptr);
    b->Init();
    b->Setting(EColor::BLUE, EID::NORMAL, 1, 0);
    b->SetProperty(nullptr);
    b->SetTile(&w.Cell(4, y));
    reused.emplace_back(b);
  }
  w.registry->Pop();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(reused[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(reused[static_cast<std::size_t>(i)]->Tile(), &w.Cell(4, 6 + i));
  }
  EXPECT_FALSE(w.registry->BlastTouchCheck());
}

TEST(BlastTap, TheSpecialOfACellIsQueuedOnce) {
  TurnWorld w(BuildStage(TrioAndSpecials()));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  GameBlock* first = w.Plain(4, 7);
  first->SetMasterBlock(EItem::RHOMBUS_BOMB);
  // A second record for the same cell, from another block standing in for it.
  ItemInfo other(*w.Plain(4, 8));
  other.ID = EID::COLOR_BOMB;
  other.matrix = {4, 7};
  w.registry->AddCreateItem(other);
  w.registry->CreateSpecialBlock();
  EXPECT_EQ(first->ID(), EID::RHOMBUS);
  EXPECT_EQ(w.Plain(4, 8)->ID(), EID::NORMAL);
}

TEST(BlastTap, TheHintOutlinesTheGroupOnceForEachWait) {
  TurnWorld w(BuildStage(TrioAndSpecials()));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  GameBlock* hint = w.Plain(4, 6);
  w.registry->BlastHintCheck();
  const auto pieces = w.registry->BlastHintShow(hint, false);
  EXPECT_EQ(pieces.size(), 8u) << "three blocks in a column: 12 sides, 4 of them inside the group";
  EXPECT_TRUE(w.registry->BlastHintShow(hint, true).empty());
  // The piece on the left of the top block: 0.4 to its left, turned by 90 degrees.
  const engine::Vector3 at = hint->transform().Position();
  int left = 0;
  for (const auto& piece : pieces) {
    const engine::Vector3 p = piece->transform().Position();
    if ((p - (at + engine::Vector3{-0.4f, 0.f, 0.f})).SqrMagnitude() < 1e-6f) {
      ++left;
      EXPECT_FLOAT_EQ(piece->transform().EulerAngles().z, 90.f);
    }
  }
  EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace game::testing

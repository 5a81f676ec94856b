/*
 * Hits the parts of big board objects through the cells they stand on and checks the parts left,
 * the mission counts and the objects' departure from the board. Tests reach an object by its kind,
 * pop its parts with SidePop or BombPop, and step frames where the object needs an update to
 * react. EndBlast marks the border between two blasts, which matters for objects that lose at most
 * one part a blast.
 */
#include <gtest/gtest.h>

#include "blocks/big/big_object_sub.h"
#include "blocks/big/relic_big_object.h"
#include "blocks/big/side_big_object.h"
#include "blocks/big/side_color_big_object.h"
#include "blocks/big/side_direction_big_object.h"
#include "blocks/big/tablet.h"
#include "blocks/obstacles/obstacle_world.h"

namespace game {
namespace {

using testing::ObstacleWorld;

constexpr float kFrame = 1.f / 60.f;

// Stage 22: a big side object at (0, 1), a colourless coloured one at (5, 1), a direction object
// at (0, 5), the big relic at (5, 6) and a 2 x 2 tablet under four floor covers at (3, 3), with a
// mission for each.
class BigObjects : public ::testing::Test {
 protected:
  BigObjects() : o(22) {}

  // Returns the first object with this id, or null when there is none or its class is not T, so a
  // null check on the result covers both.
  template <class T>
  T* Object(EID id) const {
    for (BigObject* big : o.w.board->BigObjects()) {
      if (big->ID == id) return dynamic_cast<T*>(big);
    }
    return nullptr;
  }
  // The count still to be collected. -1 means the stage has no mission for the kind, which keeps
  // that case apart from a finished mission at 0.
  int Missing(EID id) const {
    for (const auto& m : o.w.stage->preMissions) {
      if (m->ID == static_cast<int>(id)) return m->count;
    }
    return -1;
  }
  GameBlock* Part(int x, int y) const { return o.w.Cell(x, y).NormalBlock(); }
  // Ends the blast for the board and the registry together. Without it, a further hit on the
  // coloured object counts as the same blast and takes nothing.
  void EndBlast() {
    o.w.board->TileBombEnd();
    o.w.registry->BombEnd();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) o.w.world.Step(kFrame);
  }
  ObstacleWorld o;
};

TEST_F(BigObjects, TheirSpritesSortByTheTopLeftRowAndTheSpotlightLiftsThemBy1000) {
  auto* side = Object<SideBigObject>(EID::BIG_SIDE);
  auto* coloured = Object<SideColorBigObject>(EID::BIG_SIDE_COLOR);
  auto* relic = Object<RelicBigObject>(EID::BIG_RELIC);
  ASSERT_TRUE(side && coloured && relic);
  Frames(1);  // the coloured object finds its top-left cell and sorts itself
  // Off comes twice in a row to show that the lift is not taken away a second time: row 1 gives
  // 790, then 1790 when lit, then 790 and again 790.
  for (const bool lit : {true, false, false}) {
    side->SetHighlight(lit);
    coloured->SetHighlight(lit);
    relic->SetHighlight(lit);
    const int up = lit ? 1000 : 0;
    const int sideRow = 820 - 30 * 1;
    EXPECT_EQ(side->baseSprite->sortingOrder, sideRow + up);
    for (std::size_t i = 0; i < side->renderers.size(); ++i) {
      // The part sprites start one above the base, at 791 for row 1, and rise by one each. The top
      // sprite follows directly after the last of them.
      EXPECT_EQ(side->renderers[i]->sortingOrder, static_cast<int>(i) + 821 - 30 * 1 + up) << i;
    }
    EXPECT_EQ(side->baseTopSprite->sortingOrder, static_cast<int>(side->renderers.size()) + 821 - 30 * 1 + up);
    EXPECT_EQ(coloured->renderers->sortingOrder, 820 - 30 * 1 + up);
    for (const RendererSortingGroup& entry : coloured->renderersGroup) {
      EXPECT_EQ(entry.renderer->sortingOrder, entry.sortingValue + 820 - 30 * 1 + up);
    }
    EXPECT_EQ(relic->renderer->sortingOrder, 820 - 30 * 6 + up);
    EXPECT_EQ(side->baseSprite->maskInteraction,
              lit ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask);
  }
}

TEST_F(BigObjects, EverySidePopOrExplosionHitOnABigSideObjectTakesOnePartAndTheLastTakesItAway) {
  auto* big = Object<SideBigObject>(EID::BIG_SIDE);
  ASSERT_NE(big, nullptr);
  const std::size_t objects = o.w.board->BigObjects().size();
  // Three blocks of one group popped beside three different cells.
  Part(0, 1)->SidePop(EColor::RED, EDirection::DOWN);
  Part(1, 1)->SidePop(EColor::RED, EDirection::DOWN);
  Part(1, 2)->SidePop(EColor::RED, EDirection::LEFT);
  // Three hits within one blast take three of the four parts, unlike the coloured object below,
  // which gives up one.
  EXPECT_EQ(big->ActivePartCount(), 1);
  EXPECT_EQ(Missing(EID::BIG_SIDE), 1);
  EXPECT_FALSE(o.w.board->CheckEndBigAnim()) << "the pops wait for the hit to play";
  Frames(1);
  EXPECT_TRUE(o.w.board->CheckEndBigAnim()) << "until a frame in which no part is still being hit";
  EndBlast();
  Part(0, 2)->BombPop();
  EXPECT_EQ(Missing(EID::BIG_SIDE), 0);
  Frames(2);
  EXPECT_EQ(o.w.board->BigObjects().size(), objects - 1) << "it left the board with its last part";
  EXPECT_EQ(o.w.Cell(0, 1).NormalBlock(), nullptr);
  // Four parts were hit, yet the list holds a single clip.
  EXPECT_EQ(o.TakeClips(), std::vector<std::string>{"Box"});
}

TEST_F(BigObjects, AColouredBigObjectLosesOnePartABlastOfTheGroupsColourOrAnyToAnExplosion) {
  auto* big = Object<SideColorBigObject>(EID::BIG_SIDE_COLOR);
  ASSERT_NE(big, nullptr);
  Frames(1);
  EXPECT_EQ(big->LeftTopPosition(), (CellPosition{5, 1})) << "found from its parts' cells";
  ASSERT_EQ(big->subParts.size(), 5u);
  // A colour without a part must not use up the blast: the green pop that follows has no EndBlast
  // before it and still counts.
  Part(5, 1)->SidePop(EColor::ORANGE, EDirection::DOWN);
  EXPECT_EQ(big->ActivePartCount(), 5) << "no part of that colour";
  Part(5, 1)->SidePop(EColor::GREEN, EDirection::DOWN);
  EXPECT_EQ(big->ActivePartCount(), 4);
  EXPECT_FALSE(big->subParts[2]->IsActive()) << "the green one";
  // Red still has a part, so it is the blast already spent on green, not the colour, that stops
  // this pop and the explosion after it.
  Part(6, 2)->SidePop(EColor::RED, EDirection::UP);
  Part(6, 2)->BombPop();
  EXPECT_EQ(big->ActivePartCount(), 4) << "one part a blast";
  EXPECT_EQ(Missing(EID::BIG_SIDE_COLOR), 4);
  // Each colour is popped at the same cell, so it is the colour that picks the part. Three blasts
  // bring four parts down to the one that the explosion takes.
  for (EColor c : {EColor::RED, EColor::YELLOW, EColor::BLUE}) {
    EndBlast();
    Part(6, 1)->SidePop(c, EDirection::DOWN);
  }
  EndBlast();
  Part(5, 2)->BombPop();  // the purple one, the last
  EXPECT_EQ(Missing(EID::BIG_SIDE_COLOR), 0);
  Frames(1);
  EXPECT_EQ(o.w.Cell(5, 1).NormalBlock(), nullptr);
}

TEST_F(BigObjects, ADirectionObjectsPartsFaceTheirSideAndAnEmptiedOneOpensIntoADoubleRainbowOnce) {
  auto* big = Object<SideDirectionBigObject>(EID::BIG_SIDE_DIRECTION);
  ASSERT_NE(big, nullptr);
  // Four cells with two parts each. The count goes from 8 to 7 by the pop from the left and to 5
  // by the explosion at (1, 6). Then (0, 5) gives its remaining part and the last two cells two
  // each, which makes 0.
  ASSERT_EQ(big->ActivePartCount(), 8);
  Part(0, 5)->SidePop(EColor::RED, EDirection::LEFT);
  EXPECT_EQ(big->ActivePartCount(), 8) << "no part of (0, 5) faces a pop travelling left";
  Part(0, 5)->SidePop(EColor::RED, EDirection::RIGHT);  // a group on the cell left of it
  EXPECT_EQ(big->ActivePartCount(), 7);
  Part(1, 6)->BombPop();
  EXPECT_EQ(big->ActivePartCount(), 5) << "an explosion takes every part of its cell";
  Part(0, 5)->BombPop();
  Part(1, 5)->BombPop();
  Part(0, 6)->BombPop();
  EXPECT_EQ(big->ActivePartCount(), 0);
  ASSERT_TRUE(o.w.registry->IsRainbowBoxBroken());
  // The emptied box keeps its cells until ActiveRainbowBox runs, so this cell still has a block to
  // hit.
  Part(0, 6)->BombPop();  // hit again while it waits
  o.w.registry->ActiveRainbowBox();
  EXPECT_FALSE(o.w.registry->IsRainbowBoxBroken()) << "one box, listed once";
  EXPECT_TRUE(o.w.Cell(0, 5).IsBombing()) << "the double rainbow on its top-left cell";
  EXPECT_EQ(o.w.Cell(0, 5).NormalBlock(), nullptr) << "the box left the board";
  EXPECT_EQ(Missing(EID::BIG_SIDE), 4) << "no mission counts the box";
}

TEST_F(BigObjects, TheBigRelicFallsWithItsPartsAndIsCollectedWithTwoPartsOnEndCells) {
  auto* relic = Object<RelicBigObject>(EID::BIG_RELIC);
  ASSERT_NE(relic, nullptr);
  EXPECT_FALSE(relic->RelicClearCheck());
  // The relic spans rows 6 and 7, so freeing both cells of row 8 lets it fall by exactly one row.
  for (int x : {5, 6}) o.Take(o.Plain(x, 8));
  o.w.board->Drop();
  // Waits for the blocks and the relic itself to come to rest. The limit of 120 frames, two
  // seconds of game time, turns a fall that never ends into a failed check instead of a hang.
  for (int i = 0; i < 120 && (!o.w.registry->IsMovingEnd() || relic->IsDrop()); ++i) Frames(1);
  EXPECT_EQ(relic->MyLeftTop(), (CellPosition{5, 7}));
  const engine::Vector3 rest = o.w.Cell(5, 7).GetPosition() + relic->ImagePosition;
  EXPECT_NEAR((relic->transform().Position() - rest).Magnitude(), 0.f, 1e-3f);
  EXPECT_TRUE(relic->isClear);
  EXPECT_TRUE(o.w.board->RelicRemove());
  EXPECT_EQ(Missing(EID::BIG_RELIC), 0);
}

TEST_F(BigObjects, ATabletIsDugOutWithItsLastCoverAndReportsThePictureOfItsArea) {
  // The picture changes at areas 2, 4, 6 and 9, so 5 still gives picture 2 and 8 still gives 3.
  // Larger areas such as 12 stay at 4.
  for (const auto& [area, picture] :
       {std::pair{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {8, 3}, {9, 4}, {12, 4}}) {
    EXPECT_EQ(Tablet::MissionPicture(area), picture) << area;
  }
  ASSERT_EQ(o.w.board->Tablets().size(), 1u);
  // Three of the four covers go first, to show that the tablet stays while one is left. FLOOR
  // selects the cover and not the block standing on the cell.
  for (const auto& [x, y] : {std::pair{3, 3}, {4, 3}, {3, 4}}) o.w.Cell(x, y).GetBlockOrNULL(EDepth::FLOOR)->BombPop();
  Frames(1);
  EXPECT_EQ(Missing(EID::TABLET), 1);
  o.w.Cell(4, 4).GetBlockOrNULL(EDepth::FLOOR)->BombPop();
  Frames(1);
  EXPECT_EQ(Missing(EID::TABLET), 0);
  EXPECT_TRUE(o.w.board->Tablets().empty());
}

}  // namespace
}  // namespace game

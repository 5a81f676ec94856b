// The obstacles with one behaviour of their own beside the obstacle base: the fizz, the sea
// anemone, the clam, the gift box, the iron blind and the duck pond.

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "blocks/obstacles/actiniaria.h"
#include "blocks/obstacles/clam.h"
#include "blocks/obstacles/duck_pond.h"
#include "blocks/obstacles/fizz.h"
#include "blocks/obstacles/gift_box.h"
#include "blocks/obstacles/iron_block_blind_block.h"
#include "blocks/obstacles/obstacle_world.h"

namespace game {
namespace {

using testing::ObstacleWorld;

class SpecialObstacles : public ::testing::Test {
 protected:
  // Closes the current explosion on both the board and the registry; a sea anemone counts a
  // further bomb only after this.
  void EndBlast() {
    o.w.board->TileBombEnd();
    o.w.registry->BombEnd();
  }
  ObstacleWorld o;
};

// What matters is the hit points the fizz had before the pop: with 1 it sets its cell bombing even
// when the rule or the protection stops the damage, with 2 it only drops to 1.
TEST_F(SpecialObstacles, AFizzAtItsLastHitPointGoesOffOnItsCellWhateverThePopDoesToIt) {
  struct Case {
    const char* name;
    int hp;
    bool sidePopRule;
    bool protectedNow;
    bool goesOff;
  };
  const Case cases[] = {
      {"hurt by the side pop", 1, true, false, true},
      {"not hurt by its rules", 1, false, false, true},
      {"protected", 1, true, true, true},
      {"two hit points", 2, true, false, false},
  };
  // Columns 1, 3, 5 and 7, so no case reads IsBombing on a cell that an earlier case used.
  int x = 1;
  for (const Case& c : cases) {
    GameBlock* fizz = o.Place(EID::FIZZ, x, 3, EColor::NONE, c.hp);
    ASSERT_NE(dynamic_cast<Fizz*>(fizz), nullptr);
    fizz->Property().popProperty.SidePop = c.sidePopRule;
    fizz->isInvicibility = c.protectedNow;
    o.w.Cell(x, 3).SetIsDamagedThisTurn(c.protectedNow);
    fizz->SidePop(EColor::RED, EDirection::UP);
    EXPECT_EQ(o.w.Cell(x, 3).IsBombing(), c.goesOff) << c.name;
    if (c.hp == 2) {
      EXPECT_EQ(fizz->HP(), 1) << c.name;
    }
    x += 2;
  }
}

// The mission counts down from 10: three side pops leave 7, two bombs of one explosion leave 6,
// and a bomb after EndBlast leaves 5. None of the six hits takes the single hit point.
TEST_F(SpecialObstacles, ASeaAnemoneNeverBreaksAndCountsEverySidePopAndOneForEachExplosion) {
  MissionKind& mission = o.AddMission(EID::ACTINIARIA, 10);
  GameBlock* anemone = o.Place(EID::ACTINIARIA, 4, 4);
  ASSERT_NE(dynamic_cast<Actiniaria*>(anemone), nullptr);
  for (EDirection d : {EDirection::UP, EDirection::LEFT, EDirection::RIGHT}) anemone->SidePop(EColor::RED, d);
  EXPECT_EQ(mission.count, 7);
  anemone->BombPop();
  anemone->BombPop();
  EXPECT_EQ(mission.count, 6) << "the bombs of one explosion count once";
  EndBlast();
  anemone->BombPop();
  EXPECT_EQ(mission.count, 5);
  EXPECT_TRUE(ObstacleWorld::Stands(anemone, o.w.Cell(4, 4)));
  EXPECT_EQ(anemone->HP(), 1);
}

// Column 8 is the last one left of the window, which starts at column 9, so the hit neither counts
// for the mission nor plays a clip.
TEST(SeaAnemone, OutOfTheWindowItCountsNothing) {
  ObstacleWorld o(11);  // the window shows the right sub-map
  MissionKind& mission = o.AddMission(EID::ACTINIARIA, 3);
  o.Place(EID::ACTINIARIA, 8, 4)->SidePop(EColor::RED, EDirection::LEFT);
  EXPECT_EQ(mission.count, 3);
  EXPECT_TRUE(o.TakeClips().empty());
}

TEST_F(SpecialObstacles, AClamOpensAtItsFirstHitAndBreaksAtItsSecond) {
  GameBlock* clam = o.Place(EID::CLAM, 2, 2, EColor::NONE, 2);
  ASSERT_NE(dynamic_cast<Clam*>(clam), nullptr);
  clam->SidePop(EColor::RED, EDirection::UP);
  // TakeClips hands over the clips played since the last call, so each list holds the clip of one
  // hit.
  EXPECT_EQ(o.TakeClips(), std::vector<std::string>{"clamOpen"});
  EndBlast();
  clam->SidePop(EColor::RED, EDirection::UP);
  EXPECT_EQ(o.TakeClips(), std::vector<std::string>{"clamBroken"});
  EXPECT_EQ(o.w.Cell(2, 2).NormalBlock(), nullptr);
}

// Three is a floor, not a fixed value: 1 given becomes 3, while 3 and 5 stand as given.
TEST_F(SpecialObstacles, AGiftBoxNeedsThreeHitsUnlessItsStageEntryGivesItMore) {
  for (const auto& [given, expected] : {std::pair{1, 3}, {3, 3}, {5, 5}}) {
    GameBlock* gift = o.Place(EID::GIFTBOX, 6, 6, EColor::NONE, given);
    ASSERT_NE(dynamic_cast<GiftBox*>(gift), nullptr);
    EXPECT_EQ(gift->HP(), expected) << given;
  }
}

TEST_F(SpecialObstacles, AnIronBlindKeepsItsCoverWhileProtectedAndTakesItsLinkerAlongWhenBombed) {
  auto* left = dynamic_cast<IronBlockBlindBlock*>(o.Place(EID::IRONBLOCKBLIND, 3, 3));
  auto* right = dynamic_cast<IronBlockBlindBlock*>(o.Place(EID::IRONBLOCKBLIND, 4, 3));
  ASSERT_TRUE(left && right);
  left->LinkCheck();
  right->LinkCheck();
  // Counted once both blocks have run LinkCheck. The linker hangs on the left block of the pair,
  // so breaking the right one has to take a child from the other block.
  const int leftPieces = left->transform().ChildCount();  // its cover and the linker to the right

  right->isInvicibility = true;
  o.w.Cell(4, 3).SetIsDamagedThisTurn(true);
  right->BombPop();
  // A frame runs before the children are counted, so a piece that would go a step after the pop is
  // caught too.
  o.w.world.Step(1.f / 60.f);
  EXPECT_GT(right->transform().ChildCount(), 0) << "a protected block keeps its cover";
  EXPECT_EQ(left->transform().ChildCount(), leftPieces);

  right->isInvicibility = false;
  o.w.Cell(4, 3).SetIsDamagedThisTurn(false);
  right->BombPop();
  o.w.world.Step(1.f / 60.f);
  EXPECT_EQ(o.w.Cell(4, 3).GetTopBlockOrNull(), nullptr);
  EXPECT_EQ(left->transform().ChildCount(), leftPieces - 1) << "the linker both shared";
}

TEST_F(SpecialObstacles, AnIronBlindsCoverJoinsItsIronBlindNeighbours) {
  // Three iron blinds in an L: (3, 3) with one to its right and one below.
  IronBlockBlindBlock* blinds[3] = {};
  const CellPosition cells[3] = {{3, 3}, {4, 3}, {3, 4}};
  for (int i = 0; i < 3; ++i) {
    blinds[i] = dynamic_cast<IronBlockBlindBlock*>(o.Place(EID::IRONBLOCKBLIND, cells[i].x, cells[i].y));
    ASSERT_NE(blinds[i], nullptr);
  }
  // Runs after all three are placed, because the pieces depend on the neighbours: the block at (3,
  // 3) would find nothing to link to if it looked before the other two stood.
  for (IronBlockBlindBlock* blind : blinds) blind->LinkCheck();
  // Each piece by where it sits (in hundredths of a cell unit), its order above the block's own
  // and whether it is mirrored.
  using Piece = std::tuple<int, int, int, bool>;
  const IronBlockBlindBlock& t = *blinds[0];
  // Rounding to hundredths lets float positions be compared exactly: 1.234 becomes 123.
  const auto piece = [](engine::Vector2 at, int order, bool mirrored) {
    return Piece{static_cast<int>(std::lround(at.x * 100.f)), static_cast<int>(std::lround(at.y * 100.f)), order,
                 mirrored};
  };
  const Piece top = piece(t.blinderTopPosition, 10, false);
  const Piece leftSide = piece(t.blinderTopPosition + t.blinderTopdecoPosition[0], 10, false);
  const Piece rightSide = piece(t.blinderTopPosition + t.blinderTopdecoPosition[1], 10, true);
  const Piece rightLinker = piece(t.rightLinkerPosition, 10, false);
  const Piece shadow = piece(t.shakdowPosition, -1, false);
  const Piece downLinker = piece(t.downLinkerPosition, 10, false);
  // The order counts too, since the vectors are compared child by child. A shared linker belongs
  // to the block on the left or above, so (4, 3) and (3, 4) list none, and (3, 3) has no right
  // side piece because a neighbour stands there.
  const std::vector<Piece> expected[3] = {
      {top, leftSide, rightLinker, shadow, downLinker},
      {top, rightSide, shadow},
      {shadow},  // no top and no top sides with another iron blind above
  };
  for (int i = 0; i < 3; ++i) {
    std::vector<Piece> pieces;
    const engine::Transform& at = blinds[i]->transform();
    for (int c = 0; c < at.ChildCount(); ++c) {
      const engine::Transform& child = *at.GetChild(c);
      const auto* r = child.gameObject().GetComponent<engine::SpriteRenderer>();
      ASSERT_NE(r, nullptr);
      const engine::Vector3 local = child.LocalPosition();
      pieces.push_back(piece({local.x, local.y}, r->sortingOrder - blinds[i]->Renderer()->sortingOrder, r->flipX));
    }
    EXPECT_EQ(pieces, expected[i]) << cells[i].x << ", " << cells[i].y;
  }
}

TEST_F(SpecialObstacles, EachDrawsItsSpritesByItsLayerAndRowLitOrNot) {
  using Mask = engine::SpriteMaskInteraction;
  using Second = engine::SpriteRenderer* (*)(GameBlock&);
  // The orders are offsets from the base computed in the loop. Lit adds 1000 to the unlit order,
  // and a second renderer sits one above the main one: the clam has 1811 and 1812 lit, 811 and 812
  // unlit.
  struct Case {
    EID kind;
    bool byRow;  // layer - 30 x row + the offset, or the layer + the offset
    int mainLit, mainUnlit;
    Second second = nullptr;
    int secondLit = 0, secondUnlit = 0;
  };
  constexpr int kRow = 4;
  for (const Case c : {
           Case{EID::FIZZ, true, 1810, 810},
           Case{EID::OAK, true, 1810, 810},
           Case{EID::BANDAGE, true, 1810, 810},
           Case{EID::CLAM, true, 1811, 811, [](GameBlock& b) { return dynamic_cast<Clam&>(b).clamRender; }, 1812, 812},
           Case{EID::GIFTBOX, false, 1000, 0, [](GameBlock& b) { return dynamic_cast<GiftBox&>(b).giftTagRenderer; },
                1001, 1},
       }) {
    GameBlock* block = o.Place(c.kind, 3, kRow, EColor::NONE, 2);
    ASSERT_NE(block, nullptr) << static_cast<int>(c.kind);
    // In row 4 a kind ordered by row starts 30 x 4 = 120 below its layer, so a lit fizz ends at
    // depth - 120 + 1810 = depth + 1690. The gift box ignores the row.
    const int base = static_cast<int>(block->Property().depth) - (c.byRow ? 30 * kRow : 0);
    engine::SpriteRenderer* second = c.second ? c.second(*block) : nullptr;
    for (const bool lit : {true, false}) {
      block->SetHighlight(lit);
      EXPECT_EQ(block->Renderer()->sortingOrder, base + (lit ? c.mainLit : c.mainUnlit))
          << static_cast<int>(c.kind) << " lit " << lit;
      EXPECT_EQ(block->Renderer()->maskInteraction, lit ? Mask::None : Mask::VisibleInsideMask);
      if (!c.second) continue;
      ASSERT_NE(second, nullptr);
      EXPECT_EQ(second->sortingOrder, base + (lit ? c.secondLit : c.secondUnlit))
          << static_cast<int>(c.kind) << " lit " << lit;
      EXPECT_EQ(second->maskInteraction, lit ? Mask::None : Mask::VisibleInsideMask);
    }
    // Frees (3, 4) for the next kind of the table.
    o.Take(block);
  }
}

// The box starts at 2 hit points with the duck behind it; one explosion brings it to 1 and the
// duck is then drawn over it.
TEST_F(SpecialObstacles, TheDuckComesToTheFrontAtTheBoxsLastHitPoint) {
  auto* pond = dynamic_cast<DuckPond*>(o.Place(EID::RELIC_IN_INVISIBLE_BOX, 5, 5, EColor::NONE, 2));
  ASSERT_NE(pond, nullptr);
  // A lambda, so that both orders are read afresh before and after the hit.
  const auto duckAboveTheBox = [&] { return pond->duckRender->sortingOrder > pond->Renderer()->sortingOrder; };
  EXPECT_FALSE(duckAboveTheBox());
  EXPECT_EQ(pond->coverRender->sortingOrder, pond->Renderer()->sortingOrder + 2);
  pond->BombPop();
  ASSERT_EQ(pond->HP(), 1);
  EXPECT_TRUE(duckAboveTheBox());
}

}  // namespace
}  // namespace game

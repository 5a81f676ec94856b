/*
 * Steps the world frame by frame to check what the animations of three obstacles do to their
 * sprites: a new lava slides in from its source, a chameleon shows its new colour only when the
 * change ends, and a duck pond switches state and re-sorts its duck as it loses hit points. Each
 * test triggers the change first and then lets enough frames pass for the animator to act.
 */
#include "blocks/obstacles/obstacle_state_behaviours.h"

#include <gtest/gtest.h>

#include "blocks/obstacles/chameleon_block.h"
#include "blocks/obstacles/duck_pond.h"
#include "blocks/obstacles/lava_spread.h"
#include "blocks/obstacles/obstacle_animations.h"
#include "blocks/obstacles/obstacle_world.h"

namespace game {
namespace {

using testing::ObstacleWorld;

constexpr float kFrame = 1.f / 60.f;

// Steps the world and writes down the lava's position after each frame until its spread ends.
std::vector<engine::Vector3> Slide(ObstacleWorld& o, const GameBlock& lava) {
  std::vector<engine::Vector3> path;
  // The extra 0.1 seconds carry the loop past the end of the slide, so the last entry is the
  // position at rest.
  for (float t = 0.f; t < kLavaSpreadSeconds + 0.1f; t += kFrame) {
    o.w.world.Step(kFrame);
    path.push_back(lava.transform().Position());
  }
  return path;
}

TEST(LavaSpreadAnimation, ANewLavaSlidesInFromTheLavaThatSpreadAtEverySpread) {
  ObstacleWorld o;
  o.Place(EID::LAVA, 4, 4);
  struct Step {
    CellPosition from;
    EDirection side;
  };
  // The steps form a chain: (4, 4) spreads to (5, 4), that one to (5, 5) and that one to (4, 5).
  // Each source is the lava made in the step before, so the order cannot change.
  for (const Step s :
       {Step{{4, 4}, EDirection::RIGHT}, Step{{5, 4}, EDirection::DOWN}, Step{{5, 5}, EDirection::LEFT}}) {
    GameTile& to = *o.w.Cell(s.from.x, s.from.y).GetConnectTileOrNull(s.side);
    ASSERT_TRUE(SpreadLava({&to, s.side}, *o.w.registry));
    const GameBlock& lava = *to.NormalBlock();
    const engine::Vector3 source = o.w.Cell(s.from.x, s.from.y).GetPosition();
    const engine::Vector3 cell = to.GetPosition();
    const std::vector<engine::Vector3> path = Slide(o, lava);
    const engine::Vector3 early = path[1];
    // The path includes the extra 0.1 seconds, about 6 frames at 60 a second. Going back 3 from
    // the half puts this sample near the middle of the slide itself.
    const engine::Vector3 middle = path[path.size() / 2 - 3];
    // On the way from the source to the cell, never beyond either.
    const float whole = (cell - source).Magnitude();
    EXPECT_LT((early - source).Magnitude(), whole / 2.f) << static_cast<int>(s.side);
    EXPECT_GT((middle - source).Magnitude(), whole / 4.f) << static_cast<int>(s.side);
    EXPECT_GT((middle - cell).Magnitude(), whole / 4.f) << "half way, not there yet: " << static_cast<int>(s.side);
    EXPECT_NEAR((path.back() - cell).Magnitude(), 0.f, 1e-4f) << static_cast<int>(s.side);
    // No side flag may stay set after the slide, or it would still be there at a later spread.
    for (const char* side : {"UP", "DOWN", "LEFT", "RIGHT"}) EXPECT_FALSE(lava.animator->GetBool(side));
  }
}

TEST(ChameleonAnimation, TheNewColourShowsWhenTheChangeEnds) {
  ObstacleWorld o;
  auto* chameleon = dynamic_cast<ChameleonBlock*>(o.Place(EID::CHAMELEON, 3, 3, EColor::RED));
  ASSERT_NE(chameleon, nullptr);
  chameleon->ActiveAbility();
  // The next colour's sprite is read before any frame runs, to compare it with what shows during
  // the change and after it.
  const engine::SpritePtr coming = chameleon->nextColorSprite->sprite;
  EXPECT_NE(chameleon->ChangeColorSprite->sprite, coming) << "the old colour shows while it changes";
  for (float t = 0.f; t < kChameleonChangeSeconds + 0.1f; t += kFrame) o.w.world.Step(kFrame);
  EXPECT_EQ(chameleon->ChangeColorSprite->sprite, coming);
}

TEST(DuckPondAnimation, TheBoxTurnsToTheDuckAtItsLastHitPointAndEachStateReSortsTheDuck) {
  ObstacleWorld o;
  auto* pond = dynamic_cast<DuckPond*>(o.Place(EID::RELIC_IN_INVISIBLE_BOX, 5, 5, EColor::NONE, 3));
  ASSERT_NE(pond, nullptr);
  ASSERT_NE(pond->animator, nullptr);
  struct Expected {
    int hp;
    const char* state;
  };
  for (const Expected e : {Expected{2, "Box"}, Expected{1, "Duck"}}) {
    pond->BombPop();
    // Closing the explosion lets the next round's bomb pop count, so the pond goes from 3 to 2 and
    // then to 1.
    o.w.registry->BombEnd();
    ASSERT_EQ(pond->HP(), e.hp);
    // The state that starts puts the duck back in its place.
    pond->duckRender->sortingOrder = 0;
    for (int frame = 0; frame < 3; ++frame) o.w.world.Step(kFrame);
    EXPECT_EQ(pond->animator->CurrentStateName(), e.state);
    EXPECT_EQ(pond->animator->GetInteger("HP"), e.hp);
    // At 2 hit points the duck sorts one below the pond's own sprite, and at 1 it sorts one above
    // it.
    EXPECT_EQ(pond->duckRender->sortingOrder, pond->Renderer()->sortingOrder + (e.hp > 1 ? -1 : 1)) << e.state;
  }
}

}  // namespace
}  // namespace game

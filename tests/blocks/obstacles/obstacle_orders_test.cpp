// The orders the soap, the turn box, the double block, the chameleon and the inverse colour
// block give their sprites, lit by the spotlight or not.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "blocks/obstacles/chameleon_block.h"
#include "blocks/obstacles/double_block.h"
#include "blocks/obstacles/inverse_color.h"
#include "blocks/obstacles/obstacle_world.h"
#include "blocks/obstacles/soap.h"
#include "blocks/obstacles/turn_box.h"

namespace game {
namespace {

using testing::ObstacleWorld;
using Mask = engine::SpriteMaskInteraction;
using Renderers = std::vector<engine::SpriteRenderer*>;

constexpr int kRow = 4;

// The list of extra renderers, given two when the template brings none (their number is the
// template's).
Renderers& WithExtras(Renderers& list, GameBlock& block) {
  while (list.size() < 2) {
    engine::GameObject& child = block.world().CreateObject("Extra", &block.transform());
    list.push_back(&child.AddComponent<engine::SpriteRenderer>());
  }
  return list;
}

TEST(ObstacleOrders, ExtraSpritesSortJustAboveTheBlockByLayerAndRowAndTheSpotlightLiftsThem) {
  struct Case {
    EID kind;
    std::function<Renderers(GameBlock&)> renderers;
    bool byRow;      // from layer - 30 x row, or from the layer alone
    int lit, unlit;  // the first renderer's offset; each further one is one higher
    Mask litMask = Mask::None;
  };
  const std::vector<Case> cases = {
      {EID::SOAP, [](GameBlock& b) { return WithExtras(dynamic_cast<Soap&>(b).renderers, b); }, true, 1811, 811},
      {EID::TURN_BOX, [](GameBlock& b) { return WithExtras(dynamic_cast<TurnBox&>(b).renderers, b); }, true, 1811, 811},
      {EID::DOUBLE, [](GameBlock& b) { return WithExtras(dynamic_cast<DoubleBlock&>(b).renderers, b); }, true, 1811,
       811},
      {EID::CHAMELEON,
       [](GameBlock& b) {
         auto& c = dynamic_cast<ChameleonBlock&>(b);
         return Renderers{c.baseRenderer, c.ChangeColorSprite, c.nextColorSprite};
       },
       true, 1810, 810},
      {EID::INVERSE_COLOR, [](GameBlock& b) { return Renderers{dynamic_cast<InverseColor&>(b).obstacleRenderer}; },
       false, 1000, 0},
  };
  ObstacleWorld o;
  for (const Case& c : cases) {
    GameBlock* block = o.Place(c.kind, 3, kRow, EColor::RED, 2);
    ASSERT_NE(block, nullptr) << static_cast<int>(c.kind);
    block->ApplySprite(0);  // as the board build does once the block is on its cell
    const Renderers renderers = c.renderers(*block);
    ASSERT_FALSE(renderers.empty()) << static_cast<int>(c.kind);
    const int base = static_cast<int>(block->Property().depth) - (c.byRow ? 30 * kRow : 0);
    for (const bool lit : {true, false, false}) {
      block->SetHighlight(lit);
      for (std::size_t i = 0; i < renderers.size(); ++i) {
        ASSERT_NE(renderers[i], nullptr);
        EXPECT_EQ(renderers[i]->sortingOrder, base + (lit ? c.lit : c.unlit) + static_cast<int>(i))
            << static_cast<int>(c.kind) << " renderer " << i << " lit " << lit;
        EXPECT_EQ(renderers[i]->maskInteraction, lit ? Mask::None : Mask::VisibleInsideMask)
            << static_cast<int>(c.kind) << " renderer " << i;
      }
    }
    o.Take(block);
  }
}

TEST(ObstacleOrders, TheDoubleBlocksAnimationSortsItsPiecesByRowAlone) {
  ObstacleWorld o;
  auto* block = dynamic_cast<DoubleBlock*>(o.Place(EID::DOUBLE, 3, kRow, EColor::NONE, 2));
  ASSERT_NE(block, nullptr);
  WithExtras(block->renderers, *block);
  block->SetHighlight(true);
  block->ClamSortingOrder();
  for (std::size_t i = 0; i < block->renderers.size(); ++i) {
    EXPECT_EQ(block->renderers[i]->sortingOrder, static_cast<int>(i) - 30 * kRow + 821) << i;
    EXPECT_EQ(block->renderers[i]->maskInteraction, Mask::VisibleInsideMask);
  }
}

}  // namespace
}  // namespace game

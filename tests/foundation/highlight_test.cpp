// The spotlight of a board piece: lifted above the cover and out of the mask, and back to exactly
// the order and the mask it had, however often it is switched.

#include "foundation/highlight.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

TEST(Highlight, OnLiftsByDepthAndAThousandAndOffRestoresExactly) {
  engine::World world;
  engine::GameObject& piece = world.CreateObject("Piece");
  auto& inside = piece.AddComponent<engine::SpriteRenderer>();
  inside.sortingOrder = 950;
  inside.maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  auto& free = world.CreateObject("Shadow", &piece.transform()).AddComponent<engine::SpriteRenderer>();
  free.sortingOrder = 949;
  free.maskInteraction = engine::SpriteMaskInteraction::None;
  Highlight& highlight = piece.AddComponent<Highlight>();
  highlight.targetRenderers = {&inside, &free};
  for (int round = 0; round < 3; ++round) {
    highlight.Init();  // later calls keep what the first one saw
    highlight.SetHighlight(true);
    EXPECT_EQ(inside.sortingOrder, 950 + 10 + 1000);
    EXPECT_EQ(free.sortingOrder, 949 + 10 + 1000);
    EXPECT_EQ(inside.maskInteraction, engine::SpriteMaskInteraction::None);
    highlight.SetHighlight(false);
    EXPECT_EQ(inside.sortingOrder, 950);
    EXPECT_EQ(free.sortingOrder, 949);
    EXPECT_EQ(inside.maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(free.maskInteraction, engine::SpriteMaskInteraction::None);
  }
  EXPECT_EQ(highlight.CorrectList(), (std::vector<int>{950, 949}));
}

}  // namespace
}  // namespace game

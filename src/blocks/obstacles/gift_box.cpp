/*
 * Shows a box with a tag one order above it, and gives it a fixed number of hit points.
 */
#include "blocks/obstacles/gift_box.h"

namespace game {

void GiftBox::BuildTemplate(engine::GameObject& obj) {
  auto& box = BuildObstacleTemplate<GiftBox>(obj);
  box.giftRenderer = obj.GetComponent<engine::SpriteRenderer>();
  engine::GameObject& tag = obj.world().CreateObject("Tag", &obj.transform());
  box.giftTagRenderer = &AddBoardSprite(tag, "");
}

void GiftBox::Init() {
  ObstacleBlock::Init();
  if (giftRenderer) blockRenderer = giftRenderer;
  if (giftTagRenderer) giftTagRenderer->gameObject().SetActive(true);
  // Comes after the base Init so that it overrides the hit points set before.
  hp = kHitPoints;
}

void GiftBox::SetHighlight(bool on) {
  const int layer = static_cast<int>(property.depth);
  const auto mask = on ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
  if (giftRenderer) {
    // The order comes from depth, not the row: depth 5 gives box 5 and tag 6, or 1005 and 1006
    // when lit.
    giftRenderer->sortingOrder = layer + (on ? 1000 : 0);
    giftRenderer->maskInteraction = mask;
  }
  if (giftTagRenderer) {
    giftTagRenderer->sortingOrder = layer + (on ? 1001 : 1);
    giftTagRenderer->maskInteraction = mask;
  }
}

}  // namespace game

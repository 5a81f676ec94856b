#pragma once
// A duck pond: a relic in an invisible box; the duck comes to the front at the box's last hit
// point.

#include "blocks/obstacles/obstacle_block.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class DuckPond : public ObstacleBlock {
 public:
  // Set on the template.
  engine::SpriteRenderer* duckRender = nullptr;
  engine::SpriteRenderer* coverRender = nullptr;

  static void BuildTemplate(engine::GameObject& obj);

  void SetHighlight(bool on) override;
  // The duck follows the box's order at every re-sort, so its place does not wait for an
  // animation to come round.
  void ChangeSortingOrder(bool on) override;
  // The duck orders and the animation's hit points; called when the duck's animation state starts.
  void DuckSortingLayer();

 private:
  void DuckOrders();
};

}  // namespace game

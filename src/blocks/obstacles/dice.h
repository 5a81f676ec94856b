#pragma once
// An oak: an obstacle of several hit points drawn by one sprite of its own.

#include "blocks/obstacles/obstacle_block.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class Dice : public ObstacleBlock {
 public:
  // Set on the template.
  engine::SpriteRenderer* diceRender = nullptr;

  static void BuildTemplate(engine::GameObject& obj);

  void Init() override;
  void SetHighlight(bool on) override;
};

}  // namespace game

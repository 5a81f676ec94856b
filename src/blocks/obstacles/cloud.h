#pragma once
// A cloud: a cover drawn by one sprite of its own, sorted with the blocks of its row.

#include "blocks/obstacles/obstacle_block.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class Cloud : public ObstacleBlock {
 public:
  // Set on the template.
  engine::SpriteRenderer* cloudRender = nullptr;

  static void BuildTemplate(engine::GameObject& obj);

  void Init() override;
  void SetHighlight(bool on) override;
};

}  // namespace game

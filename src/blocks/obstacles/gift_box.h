#pragma once
// A gift box: three hits open it, and it leaves a random special behind (rolled when it leaves
// the board).

#include "blocks/obstacles/obstacle_block.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class GiftBox : public ObstacleBlock {
 public:
  static constexpr int kHitPoints = 3;

  // Set on the template: the box and its tag.
  engine::SpriteRenderer* giftRenderer = nullptr;
  engine::SpriteRenderer* giftTagRenderer = nullptr;

  static void BuildTemplate(engine::GameObject& obj);

  // A stage entry with fewer hit points keeps the box's three.
  void Init() override;
  void SetHighlight(bool on) override;
};

}  // namespace game

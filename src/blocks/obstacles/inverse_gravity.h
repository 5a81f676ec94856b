#pragma once
// An obstacle that falls like a block until it is down to its last hit point; from then on it
// stays where it is.

#include "blocks/obstacles/obstacle_block.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class InverseGravity : public ObstacleBlock {
 public:
  // Set on the template.
  engine::SpriteRenderer* obstacleRenderer = nullptr;

  static void BuildTemplate(engine::GameObject& obj);

  void Init() override;
  void BombPop() override;
  void SidePop(EColor groupColour, EDirection fromPopped) override;

 private:
  void AfterHit();
};

}  // namespace game

#pragma once
// A fizz: at its last hit point any side pop or explosion that reaches it sets off its own
// explosion on its cell.

#include "blocks/obstacles/obstacle_block.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class Fizz : public ObstacleBlock {
 public:
  // Set on the template.
  engine::SpriteRenderer* fizzRender = nullptr;

  static void BuildTemplate(engine::GameObject& obj);

  void Init() override;
  void BombPop() override;
  void SidePop(EColor groupColour, EDirection fromPopped) override;
  void SetHighlight(bool on) override;

 private:
  void GoOffAtLastHitPoint();
};

}  // namespace game

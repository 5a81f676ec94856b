#pragma once
// An obstacle that any neighbouring group hurts until it is down to its last hit point; then it
// takes a colour (the group's, or a random stage colour after an explosion) and only groups of
// that colour hurt it.

#include "blocks/obstacles/obstacle_block.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class InverseColor : public ObstacleBlock {
 public:
  // Set on the template.
  engine::SpriteRenderer* obstacleRenderer = nullptr;

  static void BuildTemplate(engine::GameObject& obj);

  void Init() override;
  void BombPop() override;
  void SidePop(EColor groupColour, EDirection fromPopped) override;
  void SetHighlight(bool on) override;
  // The colour change's effect; called by an animation event.
  void ShowParticleAnimator();

 private:
  void TakeColour(EColor newColour);
};

}  // namespace game

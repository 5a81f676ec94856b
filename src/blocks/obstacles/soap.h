#pragma once
// A soap: every hit it takes covers the free cells of the three-by-three square around it with
// gold, which the gold mission then has to take as well.

#include <vector>

#include "blocks/obstacles/obstacle_block.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class Soap : public ObstacleBlock {
 public:
  // Set on the template: the soap's own sprite and the sprites drawn just above it.
  engine::SpriteRenderer* obstacleRenderer = nullptr;
  std::vector<engine::SpriteRenderer*> renderers;

  static void BuildTemplate(engine::GameObject& obj);

  void Init() override;
  void BombPop() override;
  void SidePop(EColor groupColour, EDirection fromPopped) override;
  void SetHighlight(bool on) override;
  void ChangeSortingOrder(bool on) override;

 private:
  void SpawnGold();
};

}  // namespace game

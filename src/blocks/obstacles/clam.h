#pragma once
// A clam: its first hit opens it, the next breaks it.

#include "blocks/obstacles/obstacle_block.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class Clam : public ObstacleBlock {
 public:
  // Set on the template: the shell (the block's own sprite) and the clam drawn just above it.
  engine::SpriteRenderer* clamRender = nullptr;
  engine::SpriteRenderer* leafRender = nullptr;

  static void BuildTemplate(engine::GameObject& obj);

  void Init() override;
  void BombPop() override;
  void SidePop(EColor groupColour, EDirection fromPopped) override;
  void SetHighlight(bool on) override;
  void ChangeSortingOrder(bool on) override;

 private:
  void OpenAtOne();
  void SortShell(bool on, bool withClamMask);
};

}  // namespace game

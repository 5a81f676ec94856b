#pragma once
// A big side object (2 x 2): every side pop and every explosion hit on any of its cells takes
// one of its parts and counts it for the mission; it leaves the board with its last part.

#include <vector>

#include "blocks/big/big_object.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class SideBigObject : public BigObject {
 public:
  static constexpr int kParts = 4;

  // Set on the template: the parts' renderers, the base under them and the top over them.
  std::vector<engine::SpriteRenderer*> renderers;
  engine::SpriteRenderer* baseSprite = nullptr;
  engine::SpriteRenderer* baseTopSprite = nullptr;
  engine::Animator* animator = nullptr;

  static void BuildTemplate(engine::GameObject& obj);

  void Setting(EColor color, CellPosition matrix, CellPosition _size) override;
  void SidePop(EColor color, EDirection direction, CellPosition matrix) override;
  void BombPop(CellPosition matrix) override;
  void Damaged() override;
  void SetHighlight(bool value) override;
  void Clear() override;
  void Update() override;

 private:
  bool isRemove = false;
};

}  // namespace game

#pragma once
// The big relic (2 x 2): it cannot be broken; it falls with its part blocks as the drop lanes move
// them and is collected once two of its parts stand on END cells.

#include "blocks/big/big_object.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class RelicBigObject : public BigObject {
 public:
  // Set on the template.
  engine::Animator* animator = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
  // Where the picture sits from its top-left cell, and how far it bounces on landing.
  engine::Vector3 ImagePosition{0.4f, -0.4f, 0.f};
  engine::Vector3 bounceVector{0.f, 0.2f, 0.f};

  static void BuildTemplate(engine::GameObject& obj);

  void Setting(EColor color, CellPosition matrix, CellPosition _size) override;
  void SidePop(EColor color, EDirection direction, CellPosition matrix) override;
  void BombPop(CellPosition matrix) override;
  void SetHighlight(bool value) override;
  // Leaves the board and counts its mission only once it has reached its goal.
  void Clear() override;
  void FixedUpdate() override;

  // The top-left of its part blocks' cells; a change starts its fall there.
  void SerchMyLeftTop();
  // At least two of its part blocks stand on END cells.
  bool RelicClearCheck() const;
  bool IsDrop() const { return isDrop; }
  CellPosition MyLeftTop() const { return myleftTop; }

 private:
  void Land(engine::Vector3 target);

  bool isRemove = false;
  CellPosition myleftTop{};
  bool isDrop = false;
  float speed = 0.f;
  engine::TweenHandle dropSequence;
};

}  // namespace game

#pragma once
// A block of two hit points that heals: one hit opens it, and at the end of a move in which it
// took no hit it closes again.

#include <vector>

#include "blocks/obstacles/obstacle_block.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class DoubleBlock : public ObstacleBlock {
 public:
  // Set on the template: its own sprite and the sprites drawn just above it.
  engine::SpriteRenderer* doubleRenderer = nullptr;
  std::vector<engine::SpriteRenderer*> renderers;

  static void BuildTemplate(engine::GameObject& obj);

  void Init() override;
  void Attacked(int damage, bool showParticle) override;
  // Once per move: heals from 1 to 2 hit points unless it was hit during the move.
  void ActiveAbility() override;
  void SetHighlight(bool on) override;
  // Puts the extra sprites back under the board's mask; called by an animation event.
  void ClamSortingOrder();

  bool IsDamage() const { return isDamage; }

 private:
  bool isDamage = false;
};

}  // namespace game

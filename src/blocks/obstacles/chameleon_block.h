#pragma once
// A coloured block that takes another stage colour at every move: its base sprite stays, and a
// colour sprite fades from the old colour to the new one.

#include "blocks/obstacles/obstacle_block.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class ChameleonBlock : public ObstacleBlock {
 public:
  // Set on the template: the base look, the colour shown and the colour coming.
  engine::SpritePtr chameleonBaseSprite;
  engine::SpriteRenderer* baseRenderer = nullptr;
  engine::SpriteRenderer* ChangeColorSprite = nullptr;
  engine::SpriteRenderer* nextColorSprite = nullptr;
  engine::Animator* chameleonAnimator = nullptr;

  static void BuildTemplate(engine::GameObject& obj);

  void Setting(EColor colour, EID kind, int hitPoints, int extra) override;
  void ApplySprite(int level) override;
  void Pop(bool showParticle) override;
  void BombPop() override;
  // Once per move: a new colour, another than its own when the stage has one.
  void ActiveAbility() override;
  void SetHighlight(bool on) override;

  // The colour change's animation ended: the shown colour is the new one.
  void ChameleonAnimEnd();
  // The colour change's animation starts: the old colour shows, the new one is still clear.
  void ChameleonAnimInit();

 private:
  void ApplyChameleonOrders();
  // A chameleon that became a special goes off and leaves its cell.
  void GoOff();
};

}  // namespace game

#pragma once
// A box that opens and closes at every move: open (red) side pops and explosions reach it,
// closed (colourless) they do not.

#include <vector>

#include "blocks/obstacles/obstacle_block.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class TurnBox : public ObstacleBlock {
 public:
  // Set on the template: the sprites drawn just above the box.
  std::vector<engine::SpriteRenderer*> renderers;

  static void BuildTemplate(engine::GameObject& obj);

  void SetProperty(const BlockProperty* record) override;
  // Once per move: an open box closes, a closed one opens.
  void ActiveAbility() override;
  void SetHighlight(bool on) override;
  void ChangeSortingOrder(bool on) override;

  bool IsOpen() const { return color == EColor::RED; }
};

}  // namespace game

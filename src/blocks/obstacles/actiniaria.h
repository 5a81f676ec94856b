#pragma once
// A sea anemone: it never breaks and takes no hit points; every side pop and every explosion that
// reaches it inside the visible window counts one item of its mission.

#include "blocks/obstacles/obstacle_block.h"
#include "engine/core/game_object.h"

namespace game {

class Actiniaria : public ObstacleBlock {
 public:
  static void BuildTemplate(engine::GameObject& obj);

  void BombPop() override;
  void SidePop(EColor groupColour, EDirection fromPopped) override;

 private:
  void Collect();
};

}  // namespace game

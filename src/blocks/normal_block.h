#pragma once
// The class of plain and special blocks: a group pop or an explosion takes their one hit point,
// and a special that goes sets off its explosion on its cell.

#include "blocks/game_block.h"

namespace game {

class NormalBlock : public GameBlock {
 public:
  void SetTile(GameTile* cell) override;
  void Pop(bool showParticle) override;
  void Attacked(int damage, bool showParticle) override;
  void BombPop() override;
  bool DropCheck(GameTile* target) override;
  bool Drop(GameTile* target, const std::vector<engine::Vector3>* path) override { return StartFall(target, path); }
  bool Move(GameTile* target) override { return StepTo(target); }
};

}  // namespace game

#pragma once
// The class of every kind that has a rule record: its rules decide which pops reach it and
// whether it leaves its cell. The kinds with a behaviour of their own derive from it.

#include "blocks/game_block.h"

namespace game {

class ObstacleBlock : public GameBlock {
 public:
  void SetTile(GameTile* cell) override;
  bool DropCheck(GameTile* target) override;
  bool Drop(GameTile* target, const std::vector<engine::Vector3>* path) override { return StartFall(target, path); }
  bool Move(GameTile* target) override { return StepTo(target); }
};

}  // namespace game

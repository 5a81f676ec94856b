#pragma once
// The block on a gear's centre cell; it shows which way the gear turns.

#include "blocks/obstacles/obstacle_block.h"
#include "engine/core/handle.h"

namespace game {

class Gear;

class GearCore : public ObstacleBlock {
 public:
  void SettingGear(Gear* _gear);
  Gear* GetGear() const;

 private:
  engine::Handle<Gear> gear;
};

}  // namespace game

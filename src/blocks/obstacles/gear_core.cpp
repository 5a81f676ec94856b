#include "blocks/obstacles/gear_core.h"

#include "blocks/big/gear.h"

namespace game {

void GearCore::SettingGear(Gear* _gear) {
  gear = _gear;
}

Gear* GearCore::GetGear() const {
  return gear.Get();
}

void GearCore::ApplySprite(int level) {
  ObstacleBlock::ApplySprite(level);
  if (Gear* g = gear.Get()) g->ApplyGear();
}

}  // namespace game

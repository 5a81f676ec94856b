/*
 * Holds the gear last passed to SettingGear for GetGear to return.
 */
#include "blocks/gear_core.h"

#include "board/gear.h"

namespace game {

void GearCore::SettingGear(Gear* _gear) {
  gear = _gear;
}

Gear* GearCore::GetGear() const {
  return gear.Get();
}

}  // namespace game

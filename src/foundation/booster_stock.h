#pragma once
// The player's stock of each booster, read and written by the booster: one place for the four
// progress fields (each write is saved at once, as every progress field is).

#include "foundation/e_use_item.h"
#include "foundation/player_data.h"

namespace game {

// The booster of the popups' and the HUD's numbering (0 hammer, 1 cross, 2 bomb, 3 colour); NONE
// for another number.
inline EUseItem BoosterOfNumber(int number) {
  return number >= 0 && number <= 3 ? static_cast<EUseItem>(number + 1) : EUseItem::NONE;
}

// 0 for NONE.
inline int BoosterStock(const PlayerData& player, EUseItem item) {
  switch (item) {
    case EUseItem::HAMMER:
      return player.ItemHammer();
    case EUseItem::CROSS:
      return player.ItemCross();
    case EUseItem::BOMB:
      return player.ItemBomb();
    case EUseItem::COLOR:
      return player.ItemColor();
    default:
      return 0;
  }
}

// Nothing for NONE.
inline void SetBoosterStock(PlayerData& player, EUseItem item, int count) {
  switch (item) {
    case EUseItem::HAMMER:
      player.SetItemHammer(count);
      break;
    case EUseItem::CROSS:
      player.SetItemCross(count);
      break;
    case EUseItem::BOMB:
      player.SetItemBomb(count);
      break;
    case EUseItem::COLOR:
      player.SetItemColor(count);
      break;
    default:
      break;
  }
}

}  // namespace game

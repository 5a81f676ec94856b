/*
 * Adds to the four booster stocks on waking; each further OnPopupSetting call would add again, and
 * without player data nothing is given.
 */
#include "screens/reward_item_pop.h"

#include "foundation/player_data.h"

namespace game {

void RewardItemPop::OnPopupSetting() {
  PlayerData* player = PlayerData::GetInstance();
  if (!player) return;
  player->SetItemHammer(player->ItemHammer() + kBoostersGiven);
  player->SetItemColor(player->ItemColor() + kBoostersGiven);
  player->SetItemCross(player->ItemCross() + kBoostersGiven);
  player->SetItemBomb(player->ItemBomb() + kBoostersGiven);
}

}  // namespace game

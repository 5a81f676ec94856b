#pragma once
// A world with the player's record over a settings store in memory, as one device holds it.

#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "foundation/player_data.h"

namespace game::testing {

struct RecordWorld {
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope{store};
  engine::World world;
  PlayerData& player = world.CreateObject("PlayerData").AddComponent<PlayerData>();
};

}  // namespace game::testing

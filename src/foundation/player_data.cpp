#include "foundation/player_data.h"

#include <string>

#include "engine/core/log.h"
#include "engine/settings/settings_store.h"
#include "foundation/data_container.h"
#include "foundation/encrypted_player_prefs.h"

namespace game {
namespace {

std::string StarKey(int level) {
  return "Star_Level" + std::to_string(level);
}

constexpr std::array<const char*, 6> kWorldMapKeys = {"WorldMapYear", "WorldMapMonth",  "WorldMapDay",
                                                      "WorldMapHour", "WorldMapMinute", "WorldMapSecond"};

}  // namespace

PlayerData::PlayerData() {
  // The record of a run reads the installation's key as it is now.
  EncryptedPlayerPrefs::ReadCheckKey();
}

void PlayerData::SetPresentLevel(int value) {
  _presentLevel = value;
  EncryptedPlayerPrefs::SetInt("PresentLevel", value);
}

void PlayerData::SetGold(int value) {
  _gold = value;
  EncryptedPlayerPrefs::SetInt("Gold", value);
}

void PlayerData::SetItemHammer(int value) {
  _itemHammer = value;
  EncryptedPlayerPrefs::SetInt("ItemHammer", value);
}

void PlayerData::SetItemCross(int value) {
  _itemCross = value;
  EncryptedPlayerPrefs::SetInt("ItemCross", value);
}

void PlayerData::SetItemBomb(int value) {
  _itemBomb = value;
  EncryptedPlayerPrefs::SetInt("ItemBomb", value);
}

void PlayerData::SetItemColor(int value) {
  _itemColor = value;
  EncryptedPlayerPrefs::SetInt("ItemColor", value);
}

void PlayerData::SetIsGpgsLogin(bool value) {
  _isGpgsLogin = value ? 1 : 0;
  EncryptedPlayerPrefs::SetInt("IsGpgsLogin", _isGpgsLogin);
}

engine::DateTime PlayerData::WorldMapTime() const {
  return engine::DateTime{_worldMap[0], _worldMap[1], _worldMap[2], _worldMap[3], _worldMap[4], _worldMap[5]};
}

void PlayerData::SetWorldMapTime(const engine::DateTime& time) {
  _worldMap = {time.year, time.month, time.day, time.hour, time.minute, time.second};
  engine::SettingsStore::Current().Write([&](engine::SettingsWriter&) {
    for (std::size_t i = 0; i < kWorldMapKeys.size(); ++i) EncryptedPlayerPrefs::SetInt(kWorldMapKeys[i], _worldMap[i]);
  });
}

void PlayerData::LoadData() {
  // One read of the whole store: thousands of keys, looked up one by one, would each be a
  // transaction of their own.
  const engine::SettingsSnapshot stored = engine::SettingsStore::Current().ReadAll();
  engine::BoundedLog log(engine::LogLevel::Warning, "PlayerData");
  auto read = [&](std::string_view key, int defaultValue) {
    return EncryptedPlayerPrefs::GetInt(stored, key, defaultValue, log);
  };
  _presentLevel = read("PresentLevel", 0);
  _gold = read("Gold", 0);
  _itemHammer = read("ItemHammer", kDefaultItemCount);
  _itemCross = read("ItemCross", kDefaultItemCount);
  _itemBomb = read("ItemBomb", kDefaultItemCount);
  _itemColor = read("ItemColor", kDefaultItemCount);
  _levelStarCount.clear();
  for (int level = 1; level <= kTotalStage; ++level) {
    const int stars = read(StarKey(level), 0);
    if (stars != 0) _levelStarCount[level] = stars;
  }
  _isGpgsLogin = read("IsGpgsLogin", 0);
  for (std::size_t i = 0; i < kWorldMapKeys.size(); ++i) _worldMap[i] = read(kWorldMapKeys[i], 0);
}

void PlayerData::SaveLevel() {
  engine::SettingsStore::Current().Write([&](engine::SettingsWriter&) {
    for (const auto& [level, stars] : _levelStarCount) EncryptedPlayerPrefs::SetInt(StarKey(level), stars);
  });
}

void PlayerData::SetLevelStartCount(int level, int count) {
  const auto it = _levelStarCount.find(level);
  if (it == _levelStarCount.end() || count > it->second) _levelStarCount[level] = count;
  SaveLevel();
}

int PlayerData::GetLevelStartCount(int level) const {
  const auto it = _levelStarCount.find(level);
  return it == _levelStarCount.end() ? 0 : it->second;
}

int PlayerData::GetTotalStarCount() const {
  int total = 0;
  for (const auto& entry : _levelStarCount) total += entry.second;
  return total;
}

}  // namespace game

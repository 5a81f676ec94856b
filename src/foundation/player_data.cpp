#include "foundation/player_data.h"

#include <string>

#include "engine/settings/settings_store.h"
#include "foundation/data_container.h"
#include "foundation/encrypted_player_prefs.h"

namespace game {
namespace {

std::string StarKey(int level) {
  return "Star_Level" + std::to_string(level);
}

}  // namespace

PlayerData::PlayerData() {
  EncryptedPlayerPrefs::LoadCheckKey();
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

void PlayerData::LoadData() {
  _presentLevel = EncryptedPlayerPrefs::GetInt("PresentLevel", 0);
  _gold = EncryptedPlayerPrefs::GetInt("Gold", 0);
  _itemHammer = EncryptedPlayerPrefs::GetInt("ItemHammer", kDefaultItemCount);
  _itemCross = EncryptedPlayerPrefs::GetInt("ItemCross", kDefaultItemCount);
  _itemBomb = EncryptedPlayerPrefs::GetInt("ItemBomb", kDefaultItemCount);
  _itemColor = EncryptedPlayerPrefs::GetInt("ItemColor", kDefaultItemCount);
  _levelStarCount.clear();
  for (int level = 1; level <= kTotalStage; ++level) {
    const int stars = EncryptedPlayerPrefs::GetInt(StarKey(level), 0);
    if (stars != 0) _levelStarCount[level] = stars;
  }
  _isGpgsLogin = EncryptedPlayerPrefs::GetInt("IsGpgsLogin", 0);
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

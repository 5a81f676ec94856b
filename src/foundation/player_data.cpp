#include "foundation/player_data.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>

#include "engine/core/log.h"
#include "engine/settings/settings_store.h"
#include "foundation/data_container.h"
#include "foundation/encrypted_player_prefs.h"

namespace game {
namespace {

constexpr std::string_view kStarKeyPrefix = "Star_Level";

std::string StarKey(int level) {
  return std::string(kStarKeyPrefix) + std::to_string(level);
}

// The levels 1 to kTotalStage of which the store holds a stars value, its check or its salt.
std::set<int> StoredStarLevels(const engine::SettingsSnapshot& stored) {
  std::set<int> levels;
  for (const auto& [storedKey, value] : stored.Values()) {
    const std::string_view key = EncryptedPlayerPrefs::OwnerOf(storedKey);
    if (!key.starts_with(kStarKeyPrefix)) continue;
    const std::string_view digits = key.substr(kStarKeyPrefix.size());
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // Only the key StarKey gives: "Star_Level07" or "Star_Level+7" is another key.
    if (error != std::errc() || end != digits.data() + digits.size() || level < 1 || level > kTotalStage) continue;
    if (StarKey(level) == key) levels.insert(level);
  }
  return levels;
}

constexpr std::array<PlayerField, 6> kWorldMapFields = {PlayerField::WorldMapYear,   PlayerField::WorldMapMonth,
                                                        PlayerField::WorldMapDay,    PlayerField::WorldMapHour,
                                                        PlayerField::WorldMapMinute, PlayerField::WorldMapSecond};

}  // namespace

PlayerData::PlayerData() {
  for (const PlayerFieldInfo& info : kPlayerFields) values_[static_cast<std::size_t>(info.field)] = info.defaultValue;
  // The record of a run reads the installation's key as it is now.
  EncryptedPlayerPrefs::ReadCheckKey();
}

void PlayerData::Set(PlayerField field, int value) {
  values_[static_cast<std::size_t>(field)] = value;
  EncryptedPlayerPrefs::SetInt(InfoOf(field).key, value);
}

engine::DateTime PlayerData::WorldMapTime() const {
  return engine::DateTime{WorldMapYear(), WorldMapMonth(),  WorldMapDay(),
                          WorldMapHour(), WorldMapMinute(), WorldMapSecond()};
}

void PlayerData::SetWorldMapTime(const engine::DateTime& time) {
  const std::array<int, 6> parts = {time.year, time.month, time.day, time.hour, time.minute, time.second};
  engine::SettingsStore::Current().Write([&](engine::SettingsWriter&) {
    for (std::size_t i = 0; i < parts.size(); ++i) Set(kWorldMapFields[i], parts[i]);
  });
}

void PlayerData::SaveTogether(const std::function<void()>& changes) {
  engine::SettingsStore::Current().Write([&](engine::SettingsWriter&) { changes(); });
}

void PlayerData::LoadData() {
  // One read of the whole store: thousands of keys, looked up one by one, would each be a
  // transaction of their own.
  const engine::SettingsSnapshot stored = engine::SettingsStore::Current().ReadAll();
  engine::BoundedLog log(engine::LogLevel::Warning, "PlayerData");
  for (const PlayerFieldInfo& info : kPlayerFields) {
    values_[static_cast<std::size_t>(info.field)] =
        EncryptedPlayerPrefs::GetInt(stored, info.key, info.defaultValue, log);
  }
  _levelStarCount.clear();
  // A level with nothing stored reads as no stars without a word, so only the levels the store
  // holds an entry of are read, in the order of their numbers.
  for (const int level : StoredStarLevels(stored)) {
    const int stars = EncryptedPlayerPrefs::GetInt(stored, StarKey(level), 0, log);
    if (stars != 0) _levelStarCount[level] = stars;
  }
}

void PlayerData::SaveAllData() {
  engine::SettingsStore::Current().Write([&](engine::SettingsWriter&) {
    for (const PlayerFieldInfo& info : kPlayerFields) {
      EncryptedPlayerPrefs::SetInt(info.key, Get(info.field));
      if (info.field == PlayerField::Language) SaveLevel();
    }
  });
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

void PlayerData::SaveData(std::string_view key, int value) {
  EncryptedPlayerPrefs::SetInt(key, value);
}

void PlayerData::SaveGameInt(std::string_view key, int value) {
  EncryptedPlayerPrefs::SetInt(key, value);
}

int PlayerData::LoadGameInt(std::string_view key, int defaultValue) const {
  return EncryptedPlayerPrefs::GetInt(key, defaultValue);
}

void PlayerData::SaveGameFloat(std::string_view key, float value) {
  EncryptedPlayerPrefs::SetFloat(key, value);
}

float PlayerData::LoadGameFloat(std::string_view key) const {
  return EncryptedPlayerPrefs::GetFloat(key, 0.f);
}

void PlayerData::SaveGameString(std::string_view key, std::string_view value) {
  EncryptedPlayerPrefs::SetString(key, value);
}

std::string PlayerData::LoadGameString(std::string_view key) const {
  return EncryptedPlayerPrefs::GetString(key, "");
}

std::string PlayerData::ToJsonData() const {
  SaveDataClass data;
  data.fields = values_;
  data.Set(PlayerField::IsGpgsLogin, 0);
  // Indexed by stage: a stage without stars keeps its place with 0, so that a stage missing in
  // between never shifts the stars of the later ones.
  const int highest = _levelStarCount.empty() ? 0 : _levelStarCount.rbegin()->first;
  data._levelStarCount.assign(static_cast<std::size_t>(std::max(highest, 0)), 0);
  for (const auto& [level, stars] : _levelStarCount) {
    if (level >= 1) data._levelStarCount[static_cast<std::size_t>(level - 1)] = stars;
  }
  return data.ToJson();
}

void PlayerData::SetCloudData(const SaveDataClass& data) {
  const int localCleared = PresentLevel();
  for (const PlayerFieldInfo& info : kPlayerFields) {
    if (info.field == PlayerField::IsPush || info.field == PlayerField::IsGpgsLogin) continue;
    values_[static_cast<std::size_t>(info.field)] = data.Get(info.field);
  }
  // Progress comes back, it is never lost: the cleared stage and the stars only rise, and a star
  // counts only for a stage the payload has cleared itself.
  const int cleared = data.Get(PlayerField::PresentLevel);
  values_[static_cast<std::size_t>(PlayerField::PresentLevel)] = std::max(localCleared, cleared);
  for (std::size_t k = 0; k < data._levelStarCount.size(); ++k) {
    const int level = static_cast<int>(k) + 1;
    const int stars = data._levelStarCount[k];
    if (stars <= 0 || level > cleared || stars <= GetLevelStartCount(level)) continue;
    _levelStarCount[level] = stars;
  }
  SaveAllData();
}

}  // namespace game

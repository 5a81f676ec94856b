/*
 * The number in the player's record is the source of truth, and Init and SetLanguage both end in
 * Apply, which hands the name to the localised texts. The getters read the stored number and not
 * Language, so without a PlayerData instance a language can be applied while GetLanguages returns
 * an empty text.
 */
#include "foundation/language_manager.h"

#include <utility>

#include "engine/localization/localization.h"
#include "engine/platform/device.h"
#include "foundation/player_data.h"

namespace game {

int LanguageManager::FromDeviceLanguage(std::string_view code) {
  // Codes must match exactly: "ko" gives 9, Korean, while a bare "zh" falls through to 1, English.
  static constexpr std::pair<std::string_view, int> kDeviceLanguages[] = {
      {"ar", 16}, {"fr", 2}, {"de", 3}, {"id", 13}, {"it", 5}, {"ja", 10},      {"ko", 9},
      {"pt", 7},  {"ru", 6}, {"es", 4}, {"th", 15}, {"tr", 8}, {"zh-Hans", 11}, {"zh-Hant", 12},
  };
  for (const auto& [device, number] : kDeviceLanguages) {
    if (device == code) return number;
  }
  return 1;
}

int LanguageManager::StoredNumber() {
  const PlayerData* player = PlayerData::GetInstance();
  return player ? player->NumLanguage() : 0;
}

void LanguageManager::Init() {
  const int stored = StoredNumber();
  if (IsLanguageNumber(stored)) {
    Apply(stored);
    return;
  }
  const int chosen = FromDeviceLanguage(engine::Device::Language());
  if (PlayerData* player = PlayerData::GetInstance()) player->SetNumLanguage(chosen);
  Apply(chosen);
}

void LanguageManager::SetLanguage(int LanguageNumber) {
  const int number = IsLanguageNumber(LanguageNumber) ? LanguageNumber : 1;
  if (PlayerData* player = PlayerData::GetInstance()) player->SetNumLanguage(number);
  Apply(number);
}

std::string LanguageManager::GetLanguages() const {
  const int stored = StoredNumber();
  return IsLanguageNumber(stored) ? std::string(kLanguageNames[static_cast<std::size_t>(stored)]) : std::string();
}

int LanguageManager::GetLanguagesForNotification() const {
  const int stored = StoredNumber();
  return IsLanguageNumber(stored) ? kNotificationColumns[static_cast<std::size_t>(stored)] : 0;
}

// The number indexes the table unchecked, so callers must pass 1 to 16.
void LanguageManager::Apply(int number) {
  Language = kLanguageNames[static_cast<std::size_t>(number)];
  engine::Localization::SetCurrentLanguage(Language);
}

}  // namespace game

#pragma once
// Every stored field of the player's record besides the stars, in the order the record loads
// them: its key in the settings, its name in the cloud-save payload, its value when absent or
// unverified, and the values a payload may carry for it.

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

enum class PlayerField {
  PresentLevel,
  Gold,
  ItemHammer,
  ItemCross,
  ItemBomb,
  ItemColor,
  Language,
  DailyYear,
  DailyMonth,
  DailyDay,
  RouletteYear,
  RouletteMonth,
  RouletteDay,
  RouletteHour,
  RouletteMinute,
  RouletteSecond,
  WorldMapYear,
  WorldMapMonth,
  WorldMapDay,
  WorldMapHour,
  WorldMapMinute,
  WorldMapSecond,
  IsDailyRoulette,
  IsAdsRoulette,
  WeeklyXDay,
  RateUsYear,
  RateUsMonth,
  RateUsDay,
  FaceBookYear,
  FaceBookMonth,
  FaceBookDay,
  MoreGameYear,
  MoreGameMonth,
  MoreGameDay,
  NotificationYear,
  NotificationMonth,
  NotificationDay,
  NotificationHour,
  IsPlayBGM,
  IsPlaySFX,
  IsPush,
  IsTermsOfUse_KR,
  IsTermsOfUse_EU,
  IsRateUs,
  IsGpgsLogin,
  ClearCount,
};
inline constexpr std::size_t kPlayerFieldCount = static_cast<std::size_t>(PlayerField::ClearCount) + 1;

struct PlayerFieldInfo {
  PlayerField field;
  std::string_view key;          // in the settings store
  std::string_view payloadName;  // in the cloud-save payload
  int defaultValue;
  int lowest, highest;  // what a payload may hold
};

// Indexed by the field; the order is the loading order (the stars come right after Language).
extern const std::array<PlayerFieldInfo, kPlayerFieldCount> kPlayerFields;

inline const PlayerFieldInfo& InfoOf(PlayerField field) {
  return kPlayerFields[static_cast<std::size_t>(field)];
}

// The payload's own order of the fields; the star list stands right after ItemColor.
extern const std::array<PlayerField, kPlayerFieldCount> kPayloadOrder;

}  // namespace game

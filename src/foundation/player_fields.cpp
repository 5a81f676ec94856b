/*
 * Defines the two constant tables that describe the player's record for storage and for the
 * cloud-save payload. InfoOf uses the enum value as a plain index into kPlayerFields, so row n
 * must describe the field whose value is n. SaveDataClass::ToJson walks kPayloadOrder and looks up
 * each field's payload name in kPlayerFields, while SaveDataClass::FromJson walks kPlayerFields
 * itself and holds each value against the row's lowest and highest. A new field therefore needs an
 * enum entry before ClearCount, a row at the matching position and a place in the payload order.
 */
#include "foundation/player_fields.h"

#include <climits>

namespace game {
namespace {

// As a highest value this switches the upper check off, since no int is greater than INT_MAX, and
// only the lower bound of 0 can still reject the field. A payload with Gold = -1 is refused, while
// Gold = 2147483647 passes.
constexpr int kCount = INT_MAX;  // a count never below 0
// The inclusive upper end for PresentLevel: 2000 is accepted and 2001 is refused. It limits the
// level number only; SaveDataClass::FromJson checks the length of the star list against
// kTotalStage.
constexpr int kTotalStages = 2000;

}  // namespace

// clang-format off
const std::array<PlayerFieldInfo, kPlayerFieldCount> kPlayerFields = {{
    {PlayerField::PresentLevel, "PresentLevel", "_presentLevel", 0, 0, kTotalStages},
    {PlayerField::Gold, "Gold", "_gold", 0, 0, kCount},
    {PlayerField::ItemHammer, "ItemHammer", "_itemHammer", 3, 0, kCount},
    {PlayerField::ItemCross, "ItemCross", "_itemCross", 3, 0, kCount},
    {PlayerField::ItemBomb, "ItemBomb", "_itemBomb", 3, 0, kCount},
    {PlayerField::ItemColor, "ItemColor", "_itemColor", 3, 0, kCount},
    {PlayerField::Language, "Language", "_language", 0, 0, 16},
    {PlayerField::DailyYear, "DailyYear", "_dailyYear", 0, 0, 9999},
    {PlayerField::DailyMonth, "DailyMonth", "_dailyMonth", 0, 0, 12},
    {PlayerField::DailyDay, "DailyDay", "_dailyDay", 0, 0, 31},
    {PlayerField::RouletteYear, "RouletteYear", "_RouletteYear", 0, 0, 9999},
    {PlayerField::RouletteMonth, "RouletteMonth", "_RouletteMonth", 0, 0, 12},
    {PlayerField::RouletteDay, "RouletteDay", "_RouletteDay", 0, 0, 31},
    {PlayerField::RouletteHour, "RouletteHour", "_RouletteHour", 0, 0, 23},
    {PlayerField::RouletteMinute, "RouletteMinute", "_RouletteMinute", 0, 0, 59},
    {PlayerField::RouletteSecond, "RouletteSecond", "_RouletteSecond", 0, 0, 59},
    {PlayerField::WorldMapYear, "WorldMapYear", "_worldMapYear", 0, 0, 9999},
    {PlayerField::WorldMapMonth, "WorldMapMonth", "_worldMapMonth", 0, 0, 12},
    {PlayerField::WorldMapDay, "WorldMapDay", "_worldMapDay", 0, 0, 31},
    {PlayerField::WorldMapHour, "WorldMapHour", "_worldMapHour", 0, 0, 23},
    {PlayerField::WorldMapMinute, "WorldMapMinute", "_worldMapMinute", 0, 0, 59},
    {PlayerField::WorldMapSecond, "WorldMapSecond", "_worldMapSecond", 0, 0, 59},
    {PlayerField::IsDailyRoulette, "IsDailyRoulette", "_isDailyRoulette", 0, 0, 1},
    {PlayerField::IsAdsRoulette, "IsAdsRoulette", "_isAdsRoulette", 0, 0, 1},
    {PlayerField::WeeklyXDay, "WeeklyXDay", "_weeklyXDay", 0, 0, kCount},
    {PlayerField::RateUsYear, "RateUsYear", "_rateUsYear", 0, 0, 9999},
    {PlayerField::RateUsMonth, "RateUsMonth", "_rateUsMonth", 0, 0, 12},
    {PlayerField::RateUsDay, "RateUsDay", "_rateUsDay", 0, 0, 31},
    {PlayerField::FaceBookYear, "FaceBookYear", "_faceBookYear", 0, 0, 9999},
    {PlayerField::FaceBookMonth, "FaceBookMonth", "_faceBookMonth", 0, 0, 12},
    {PlayerField::FaceBookDay, "FaceBookDay", "_faceBookDay", 0, 0, 31},
    {PlayerField::MoreGameYear, "MoreGameYear", "_moreGameYear", 0, 0, 9999},
    {PlayerField::MoreGameMonth, "MoreGameMonth", "_moreGameMonth", 0, 0, 12},
    {PlayerField::MoreGameDay, "MoreGameDay", "_moreGameDay", 0, 0, 31},
    {PlayerField::NotificationYear, "NotificationYear", "_notificationYear", 0, 0, 9999},
    {PlayerField::NotificationMonth, "NotificationMonth", "_notificationMonth", 0, 0, 12},
    {PlayerField::NotificationDay, "NotificationDay", "_notificationDay", 0, 0, 31},
    {PlayerField::NotificationHour, "NotificationHour", "_notificationHour", 0, 0, 23},
    {PlayerField::IsPlayBGM, "IsPlayBGM", "_isPlayBGM", 1, 0, 1},
    {PlayerField::IsPlaySFX, "IsPlaySFX", "_isPlaySFX", 1, 0, 1},
    {PlayerField::IsPush, "IsPush", "_isPush", 1, 0, 1},
    {PlayerField::IsTermsOfUse_KR, "IsTermsOfUse_KR", "_isTermsOfUse_KR", 0, 0, 1},
    {PlayerField::IsTermsOfUse_EU, "IsTermsOfUse_EU", "_isTermsOfUse_EU", 0, 0, 1},
    {PlayerField::IsRateUs, "IsRateUs", "_isRateUs", 0, 0, 1},
    {PlayerField::IsGpgsLogin, "IsGpgsLogin", "_isGpgsLogin", 0, 0, 1},
    {PlayerField::ClearCount, "ClearCount", "_clearCount", 0, 0, kCount},
}};

// Each field has to stand here exactly once. The array type fixes the number of entries but not
// their content: a surplus entry does not compile, while a missing one is filled with value 0,
// which is PresentLevel. ToJson would then write PresentLevel twice under one key and leave the
// forgotten field out of the payload. ItemColor is also the marker after which ToJson inserts the
// star list, so moving it moves the list. Reading goes by name, so this order shapes only the
// written text.
const std::array<PlayerField, kPlayerFieldCount> kPayloadOrder = {
    PlayerField::PresentLevel, PlayerField::Gold, PlayerField::ItemHammer, PlayerField::ItemCross,
    PlayerField::ItemBomb, PlayerField::ItemColor,
    PlayerField::DailyYear, PlayerField::DailyMonth, PlayerField::DailyDay, PlayerField::WeeklyXDay,
    PlayerField::RateUsYear, PlayerField::RateUsMonth, PlayerField::RateUsDay,
    PlayerField::FaceBookYear, PlayerField::FaceBookMonth, PlayerField::FaceBookDay,
    PlayerField::MoreGameYear, PlayerField::MoreGameMonth, PlayerField::MoreGameDay,
    PlayerField::NotificationYear, PlayerField::NotificationMonth, PlayerField::NotificationDay,
    PlayerField::NotificationHour, PlayerField::IsPlayBGM, PlayerField::IsPlaySFX, PlayerField::Language,
    PlayerField::IsTermsOfUse_KR, PlayerField::IsTermsOfUse_EU, PlayerField::IsRateUs,
    PlayerField::RouletteYear, PlayerField::RouletteMonth, PlayerField::RouletteDay, PlayerField::RouletteHour,
    PlayerField::RouletteMinute, PlayerField::RouletteSecond,
    PlayerField::WorldMapYear, PlayerField::WorldMapMonth, PlayerField::WorldMapDay, PlayerField::WorldMapHour,
    PlayerField::WorldMapMinute, PlayerField::WorldMapSecond,
    PlayerField::IsDailyRoulette, PlayerField::IsAdsRoulette, PlayerField::IsPush, PlayerField::IsGpgsLogin,
    PlayerField::ClearCount,
};
// clang-format on

}  // namespace game

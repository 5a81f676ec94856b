#pragma once
// The player's progress and settings: the highest cleared stage, coins, the four boosters, the
// stars of every stage, the dates of the daily features, the sound, push and language settings
// and a few flags. Each change is saved at once through the verified store; a stored value that
// fails its check reads as its default. The same record is the cloud-save payload.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"
#include "foundation/player_fields.h"
#include "foundation/save_data_class.h"
#include "foundation/singleton.h"

namespace game {

class PlayerData : public Singleton<PlayerData> {
 public:
  static constexpr int kDefaultItemCount = 3;

  PlayerData();

  // Any field by name; the setter saves it at once.
  int Get(PlayerField field) const { return values_[static_cast<std::size_t>(field)]; }
  void Set(PlayerField field, int value);

  int PresentLevel() const { return Get(PlayerField::PresentLevel); }
  void SetPresentLevel(int value) { Set(PlayerField::PresentLevel, value); }
  int Gold() const { return Get(PlayerField::Gold); }
  void SetGold(int value) { Set(PlayerField::Gold, value); }
  int ItemHammer() const { return Get(PlayerField::ItemHammer); }
  void SetItemHammer(int value) { Set(PlayerField::ItemHammer, value); }
  int ItemCross() const { return Get(PlayerField::ItemCross); }
  void SetItemCross(int value) { Set(PlayerField::ItemCross, value); }
  int ItemBomb() const { return Get(PlayerField::ItemBomb); }
  void SetItemBomb(int value) { Set(PlayerField::ItemBomb, value); }
  int ItemColor() const { return Get(PlayerField::ItemColor); }
  void SetItemColor(int value) { Set(PlayerField::ItemColor, value); }

  int DailyYear() const { return Get(PlayerField::DailyYear); }
  void SetDailyYear(int value) { Set(PlayerField::DailyYear, value); }
  int DailyMonth() const { return Get(PlayerField::DailyMonth); }
  void SetDailyMonth(int value) { Set(PlayerField::DailyMonth, value); }
  int DailyDay() const { return Get(PlayerField::DailyDay); }
  void SetDailyDay(int value) { Set(PlayerField::DailyDay, value); }
  int RouletteYear() const { return Get(PlayerField::RouletteYear); }
  void SetRouletteYear(int value) { Set(PlayerField::RouletteYear, value); }
  int RouletteMonth() const { return Get(PlayerField::RouletteMonth); }
  void SetRouletteMonth(int value) { Set(PlayerField::RouletteMonth, value); }
  int RouletteDay() const { return Get(PlayerField::RouletteDay); }
  void SetRouletteDay(int value) { Set(PlayerField::RouletteDay, value); }
  int RouletteHour() const { return Get(PlayerField::RouletteHour); }
  void SetRouletteHour(int value) { Set(PlayerField::RouletteHour, value); }
  int RouletteMinute() const { return Get(PlayerField::RouletteMinute); }
  void SetRouletteMinute(int value) { Set(PlayerField::RouletteMinute, value); }
  int RouletteSecond() const { return Get(PlayerField::RouletteSecond); }
  void SetRouletteSecond(int value) { Set(PlayerField::RouletteSecond, value); }
  int WorldMapYear() const { return Get(PlayerField::WorldMapYear); }
  void SetWorldMapYear(int value) { Set(PlayerField::WorldMapYear, value); }
  int WorldMapMonth() const { return Get(PlayerField::WorldMapMonth); }
  void SetWorldMapMonth(int value) { Set(PlayerField::WorldMapMonth, value); }
  int WorldMapDay() const { return Get(PlayerField::WorldMapDay); }
  void SetWorldMapDay(int value) { Set(PlayerField::WorldMapDay, value); }
  int WorldMapHour() const { return Get(PlayerField::WorldMapHour); }
  void SetWorldMapHour(int value) { Set(PlayerField::WorldMapHour, value); }
  int WorldMapMinute() const { return Get(PlayerField::WorldMapMinute); }
  void SetWorldMapMinute(int value) { Set(PlayerField::WorldMapMinute, value); }
  int WorldMapSecond() const { return Get(PlayerField::WorldMapSecond); }
  void SetWorldMapSecond(int value) { Set(PlayerField::WorldMapSecond, value); }
  int WeeklyXDay() const { return Get(PlayerField::WeeklyXDay); }
  void SetWeeklyXDay(int value) { Set(PlayerField::WeeklyXDay, value); }
  int RateUsYear() const { return Get(PlayerField::RateUsYear); }
  void SetRateUsYear(int value) { Set(PlayerField::RateUsYear, value); }
  int RateUsMonth() const { return Get(PlayerField::RateUsMonth); }
  void SetRateUsMonth(int value) { Set(PlayerField::RateUsMonth, value); }
  int RateUsDay() const { return Get(PlayerField::RateUsDay); }
  void SetRateUsDay(int value) { Set(PlayerField::RateUsDay, value); }
  int NotificationYear() const { return Get(PlayerField::NotificationYear); }
  void SetNotificationYear(int value) { Set(PlayerField::NotificationYear, value); }
  int NotificationMonth() const { return Get(PlayerField::NotificationMonth); }
  void SetNotificationMonth(int value) { Set(PlayerField::NotificationMonth, value); }
  int NotificationDay() const { return Get(PlayerField::NotificationDay); }
  void SetNotificationDay(int value) { Set(PlayerField::NotificationDay, value); }
  int NotificationHour() const { return Get(PlayerField::NotificationHour); }
  void SetNotificationHour(int value) { Set(PlayerField::NotificationHour, value); }
  int FaceBookYear() const { return Get(PlayerField::FaceBookYear); }
  void SetFaceBookYear(int value) { Set(PlayerField::FaceBookYear, value); }
  int FaceBookMonth() const { return Get(PlayerField::FaceBookMonth); }
  void SetFaceBookMonth(int value) { Set(PlayerField::FaceBookMonth, value); }
  int FaceBookDay() const { return Get(PlayerField::FaceBookDay); }
  void SetFaceBookDay(int value) { Set(PlayerField::FaceBookDay, value); }
  int MoreGameYear() const { return Get(PlayerField::MoreGameYear); }
  void SetMoreGameYear(int value) { Set(PlayerField::MoreGameYear, value); }
  int MoreGameMonth() const { return Get(PlayerField::MoreGameMonth); }
  void SetMoreGameMonth(int value) { Set(PlayerField::MoreGameMonth, value); }
  int MoreGameDay() const { return Get(PlayerField::MoreGameDay); }
  void SetMoreGameDay(int value) { Set(PlayerField::MoreGameDay, value); }
  int NumLanguage() const { return Get(PlayerField::Language); }
  void SetNumLanguage(int value) { Set(PlayerField::Language, value); }
  int ClearCount() const { return Get(PlayerField::ClearCount); }
  void SetClearCount(int value) { Set(PlayerField::ClearCount, value); }

  // Flags: stored as 1 and 0, true only for a stored 1.
  bool IsPlayBGM() const { return Flag(PlayerField::IsPlayBGM); }
  void SetIsPlayBGM(bool value) { SetFlag(PlayerField::IsPlayBGM, value); }
  bool IsPlaySFX() const { return Flag(PlayerField::IsPlaySFX); }
  void SetIsPlaySFX(bool value) { SetFlag(PlayerField::IsPlaySFX, value); }
  bool IsPush() const { return Flag(PlayerField::IsPush); }
  void SetIsPush(bool value) { SetFlag(PlayerField::IsPush, value); }
  bool IsTermsOfUse_KR() const { return Flag(PlayerField::IsTermsOfUse_KR); }
  void SetIsTermsOfUse_KR(bool value) { SetFlag(PlayerField::IsTermsOfUse_KR, value); }
  bool IsTermsOfUse_EU() const { return Flag(PlayerField::IsTermsOfUse_EU); }
  void SetIsTermsOfUse_EU(bool value) { SetFlag(PlayerField::IsTermsOfUse_EU, value); }
  bool IsRateUs() const { return Flag(PlayerField::IsRateUs); }
  void SetIsRateUs(bool value) { SetFlag(PlayerField::IsRateUs, value); }
  bool IsDailyRoulette() const { return Flag(PlayerField::IsDailyRoulette); }
  void SetIsDailyRoulette(bool value) { SetFlag(PlayerField::IsDailyRoulette, value); }
  bool IsAdsRoulette() const { return Flag(PlayerField::IsAdsRoulette); }
  void SetIsAdsRoulette(bool value) { SetFlag(PlayerField::IsAdsRoulette, value); }
  bool IsGpgsLogin() const { return Flag(PlayerField::IsGpgsLogin); }
  void SetIsGpgsLogin(bool value) { SetFlag(PlayerField::IsGpgsLogin, value); }

  // The local time of the last world-map ad reward; all 0 when none was stored.
  engine::DateTime WorldMapTime() const;
  // All six fields of one moment in one transaction, so that no reading of them is ever torn
  // (a time stored field by field from separate clock readings can mix two days).
  void SetWorldMapTime(const engine::DateTime& time);

  // Every change `changes` makes to the record is stored in one transaction: a payment and what
  // guards it (a star count, a flag, a date) are kept together, so that a crash in between
  // neither pays twice nor loses the payment.
  void SaveTogether(const std::function<void()>& changes);

  // Reads every field and the stars of stages 1 to 2000 (those that read non-zero) in one read
  // of the store.
  void LoadData();
  // Writes every field and the stars in one transaction.
  void SaveAllData();
  // Writes "Star_Level" + n for every starred stage, in one transaction.
  void SaveLevel();
  // Keeps the higher of the stored and the new stars, then saves the stars.
  void SetLevelStartCount(int level, int count);
  int GetLevelStartCount(int level) const;
  int GetTotalStarCount() const;

  // Forwarders to the verified store.
  void SaveData(std::string_view key, int value);
  void SaveGameInt(std::string_view key, int value);
  int LoadGameInt(std::string_view key, int defaultValue) const;
  void SaveGameFloat(std::string_view key, float value);
  float LoadGameFloat(std::string_view key) const;
  void SaveGameString(std::string_view key, std::string_view value);
  std::string LoadGameString(std::string_view key) const;

  // The cloud-save payload's text: every field but the games-service flag (always 0), and the
  // stars of stages 1 to the highest starred one (0 for a stage between without stars).
  std::string ToJsonData() const;
  // Takes a checked payload: every field but the push setting and the games-service flag; the
  // highest cleared stage and the stars only ever rise, and a payload's stars count only for
  // stages it has itself cleared. Then saves everything.
  void SetCloudData(const SaveDataClass& data);

 private:
  bool Flag(PlayerField field) const { return Get(field) == 1; }
  void SetFlag(PlayerField field, bool value) { Set(field, value ? 1 : 0); }

  std::array<int, kPlayerFieldCount> values_{};
  std::map<int, int> _levelStarCount;
};

}  // namespace game

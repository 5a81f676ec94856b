#pragma once
// The player's progress as the stage rules use it: the highest cleared stage, coins, the four
// booster counts, the stars of every stage, the games-service sign-in flag and the time of the
// last world-map ad reward. Each change is
// saved at once through the verified store; a stored value that fails its check reads as its
// default.

#include <array>
#include <map>

#include "engine/platform/date_time.h"
#include "foundation/singleton.h"

namespace game {

class PlayerData : public Singleton<PlayerData> {
 public:
  static constexpr int kDefaultItemCount = 3;

  PlayerData();

  int PresentLevel() const { return _presentLevel; }
  void SetPresentLevel(int value);
  int Gold() const { return _gold; }
  void SetGold(int value);
  int ItemHammer() const { return _itemHammer; }
  void SetItemHammer(int value);
  int ItemCross() const { return _itemCross; }
  void SetItemCross(int value);
  int ItemBomb() const { return _itemBomb; }
  void SetItemBomb(int value);
  int ItemColor() const { return _itemColor; }
  void SetItemColor(int value);
  // True only for a stored 1.
  bool IsGpgsLogin() const { return _isGpgsLogin == 1; }
  void SetIsGpgsLogin(bool value);
  // The local time of the last world-map ad reward, field by field; all 0 when none was stored.
  int WorldMapYear() const { return _worldMap[0]; }
  int WorldMapMonth() const { return _worldMap[1]; }
  int WorldMapDay() const { return _worldMap[2]; }
  int WorldMapHour() const { return _worldMap[3]; }
  int WorldMapMinute() const { return _worldMap[4]; }
  int WorldMapSecond() const { return _worldMap[5]; }
  engine::DateTime WorldMapTime() const;
  // All six fields of one moment in one transaction, so that no reading of them is ever torn
  // (a time stored field by field from separate clock readings can mix two days).
  void SetWorldMapTime(const engine::DateTime& time);

  // Reads every field from its key with its default; stages 1 to 2000 whose stars read as
  // non-zero get an entry.
  void LoadData();
  // Writes "Star_Level" + n for every starred stage, in one transaction.
  void SaveLevel();
  // Keeps the higher of the stored and the new stars, then saves the stars.
  void SetLevelStartCount(int level, int count);
  int GetLevelStartCount(int level) const;
  int GetTotalStarCount() const;

 private:
  int _presentLevel = 0;
  int _gold = 0;
  int _itemHammer = kDefaultItemCount;
  int _itemCross = kDefaultItemCount;
  int _itemBomb = kDefaultItemCount;
  int _itemColor = kDefaultItemCount;
  std::map<int, int> _levelStarCount;
  int _isGpgsLogin = 0;
  std::array<int, 6> _worldMap{};
};

}  // namespace game

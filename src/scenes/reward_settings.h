#pragma once
// What the result and booster popups pay and charge, from assets/settings/rewards.json, so that
// a designer can change prices and prizes without a new build. A missing file or a bad entry
// keeps the value below for that entry, with one log line naming it.

#include <array>
#include <string_view>

namespace game {

struct RewardSettings {
  // Coins for a pack of four of each booster: hammer, cross, bomb, colour.
  std::array<int, 4> boosterPackPrice{300, 400, 400, 500};
  // The star chest's three coin amounts (drawn 3 : 2 : 1) and the stars its gauge needs.
  std::array<int, 3> starChestGold{30, 50, 100};
  int starChestNeedStars = 3;
  // Coins for the fail result's advertisement.
  int failRewardCoins = 100;

  static constexpr std::string_view kResource = "settings/rewards";
  static constexpr int kMostCoins = 100000;
  // Coin amounts from 0 to kMostCoins; the chest's need from 0 to 3 stars, the most a clear gives.
  static RewardSettings FromJson(std::string_view json);
  static RewardSettings Load();
};

}  // namespace game

#pragma once
// The booster popups of play (0 hammer, 1 cross, 2 bomb, 3 colour). The use popup names the
// booster chosen while it waits for the tap on the board, and its closing drops the choice. The
// buy popup sells a pack of four for coins, offers one for a rewarded advertisement, or leads to
// the in-play shop.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "screens/popup_setting.h"
#include "services/ads/reward_popup_host.h"

namespace game {

class LocalizedText;

// The name and explanation terms of each booster.
struct BoosterTerms {
  std::string_view name;
  std::string_view information;
};
inline constexpr std::array<BoosterTerms, 4> kBoosterTerms = {{{"Hammer", "HammerInfo"},
                                                               {"Cross Bomb", "CrossBombInfo"},
                                                               {"Circular bomb", "CircleBombInfo"},
                                                               {"Rainbow Bomb", "RainbowBombInfo"}}};

// What both popups show of a booster: its picture and shadow, its name and its explanation.
struct BoosterShown {
  std::vector<engine::Handle<engine::GameObject>> itemList;
  std::vector<engine::Handle<engine::GameObject>> itemShadow;
  engine::Handle<LocalizedText> itemName;
  engine::Handle<LocalizedText> itemInfomation;

  // Only that booster's picture and shadow; nothing for a number outside 0 to 3.
  bool Show(int WhatItem);
};

class UseItemPopup : public PopupSetting {
 public:
  BoosterShown shown;
  int itemValues = 0;

  void ItemSetting(int WhatItem);
  // The ad button: the reward button on the popup's own object.
  void OnClickAdMob();

  void PressedBackKey() override { OffPopupSetting(); }
  void OnPopupSetting() override;
  // Drops the chosen booster; the popup goes at once.
  void OffPopupSetting() override;
  void OnButtonClick() override;

  void Start() override { OnPopupSetting(); }
};

class BuyItemPopup : public PopupSetting, public RewardAsker {
 public:
  static constexpr int kPackSize = 4;

  BoosterShown shown;
  // The coin price of a pack of each booster.
  std::array<int, 4> itemPrice{};
  engine::Handle<engine::Text> itemPayGold;
  int itemValues = 0;

  void ItemSetting(int WhatItem);
  // A pack for coins; too few coins lead to the shop, the popup staying open.
  void BuyItem();
  void OnClickShopButton();
  // One booster for a watched advertisement.
  void ShowAd();

  void PressedBackKey() override { OffPopupSetting(); }
  void OnPopupSetting() override;
  void OffPopupSetting() override;
  void OnButtonClick() override;

  void CancelReward() override;
  void CloseRewardPopup() override {}

  void Awake() override { OnPopupSetting(); }

 private:
  bool closed_ = false;
  bool rewardPaid_ = false;
  engine::RoutineHandle adWait_;
};

}  // namespace game

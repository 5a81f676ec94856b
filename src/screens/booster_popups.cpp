/*
 * Runs the two booster popups from a booster number given to ItemSetting, which also fills the
 * pictures and texts through the shared BoosterShown. Closing the use popup cancels the choice in
 * the stage manager. The buy popup adds to the player's stock by a pack for coins or by one
 * booster for an ad, and both ways end in its OffPopupSetting; closed_ stops a second purchase and
 * rewardPaid_ a second reward. ItemSetting has to come first, since itemValues otherwise stays 0,
 * which is a valid booster.
 */
#include "screens/booster_popups.h"

#include <string>

#include "blocks/block_manager.h"
#include "engine/core/world.h"
#include "foundation/booster_stock.h"
#include "foundation/language_manager.h"
#include "foundation/player_data.h"
#include "foundation/sound_manager.h"
#include "screens/localized_text.h"
#include "screens/popup_manager.h"
#include "services/ads/reward_ads_button.h"
#include "services/ads/rewarded_ad_request.h"
#include "services/firebase_manager.h"
#include "turn/stage_manager.h"

namespace game {
namespace {

constexpr int kJapaneseInformationMinSize = 24;

// Guards the indexing of the four-entry tables: 0 to 3 pass, while -1 or 4 do not. It has to run
// before the casts to size_t, which would turn a negative number into a huge index.
bool IsBooster(int number) {
  return number >= 0 && number < static_cast<int>(kBoosterTerms.size());
}

void RefreshHud() {
  if (StageManager* stage = StageManager::GetInstance()) stage->SetUI();
}

}  // namespace

bool BoosterShown::Show(int WhatItem) {
  if (!IsBooster(WhatItem)) return false;
  const BoosterTerms& terms = kBoosterTerms[static_cast<std::size_t>(WhatItem)];
  if (LocalizedText* name = itemName.Get()) name->SetTerm(std::string(terms.name));
  if (LocalizedText* information = itemInfomation.Get()) information->SetTerm(std::string(terms.information));
  // The same pass switches the chosen picture on and the others off, so Show can be called again
  // for another booster. Each list is walked to its own length, and empty handles are skipped.
  for (const auto* pictures : {&itemList, &itemShadow}) {
    for (std::size_t i = 0; i < pictures->size(); ++i) {
      if (engine::GameObject* picture = (*pictures)[i].Get()) picture->SetActive(static_cast<int>(i) == WhatItem);
    }
  }
  return true;
}

void UseItemPopup::ItemSetting(int WhatItem) {
  itemValues = WhatItem;
  shown.Show(WhatItem);
}

void UseItemPopup::OnPopupSetting() {
  PlaySound("Popup");
}

void UseItemPopup::OnClickAdMob() {
  if (RewardAdsButton* reward = gameObject().GetComponentInChildren<RewardAdsButton>()) reward->ShowAds();
}

void UseItemPopup::OffPopupSetting() {
  if (StageManager* stage = StageManager::GetInstance()) stage->CancelItem();
  world().Destroy(&gameObject());
}

void UseItemPopup::OnButtonClick() {
  PlaySound("ButtonPush");
}

void BuyItemPopup::ItemSetting(int WhatItem) {
  itemValues = WhatItem;
  // An unknown number returns before itemPrice is indexed. It is still kept in itemValues, which
  // is why BuyItem and the ad reward test it again.
  if (!shown.Show(WhatItem)) return;
  if (engine::Text* price = itemPayGold.Get())
    price->text = std::to_string(itemPrice[static_cast<std::size_t>(WhatItem)]);
  const LanguageManager* language = LanguageManager::GetInstance();
  engine::Text* information =
      shown.itemInfomation ? shown.itemInfomation->gameObject().GetComponent<engine::Text>() : nullptr;
  // The minimum bounds the best-fit shrinking, so the Japanese explanation stays at 24 or larger.
  // The use popup sets no such floor.
  if (language && information && language->GetLanguages() == "Japanese") {
    information->resizeTextMinSize = kJapaneseInformationMinSize;
  }
}

void BuyItemPopup::OnPopupSetting() {
  OpenAsUsual();
}

void BuyItemPopup::BuyItem() {
  PlayerData* player = PlayerData::GetInstance();
  if (player && IsBooster(itemValues) && !closed_) {
    const int price = itemPrice[static_cast<std::size_t>(itemValues)];
    // Exactly the price is enough: 900 coins against a price of 900 go through and leave 0.
    if (player->Gold() < price) {
      FirebaseManager::LogEventIfPresent("Shop", {{"ShopKinds", "BuyItem_Fail"}});
      if (PopupManager* host = ParentHostOrNull()) host->OnClickShopPlayButton();
    } else {
      // The coins and the pack are stored together.
      const EUseItem booster = BoosterOfNumber(itemValues);
      player->SaveTogether([&] {
        player->SetGold(player->Gold() - price);
        SetBoosterStock(*player, booster, BoosterStock(*player, booster) + kPackSize);
      });
      // Event numbers start at 1, so booster 0 is logged as Item1_Buy.
      FirebaseManager::LogEventIfPresent("Item" + std::to_string(itemValues + 1) + "_Buy");
      OffPopupSetting();
    }
  }
  // Reached on every path, also when nothing was bought. RefreshHud uses none of the popup's
  // members, so it may follow OffPopupSetting.
  RefreshHud();
}

void BuyItemPopup::OnClickShopButton() {
  FirebaseManager::LogEventIfPresent("Shop", {{"ShopKinds", "BuyItem_Shop"}});
  if (PopupManager* host = ParentHostOrNull()) host->OnClickShopPlayButton();
}

void BuyItemPopup::ShowAd() {
  PlaySound("ButtonPush");
  // One booster per popup, and one ad asked for at a time.
  if (closed_ || rewardPaid_ || world().scheduler().IsRunning(adWait_)) return;
  adWait_ = RewardedAdRequest::Ask(*this, *this, ERewardedKind::BUYITEM, [this] {
    PlayerData* player = PlayerData::GetInstance();
    // Checked again when the ad pays, because things may have changed since it was asked for. The
    // flag is set before the stock grows, so a repeated callback grants nothing.
    if (rewardPaid_ || !player || !IsBooster(itemValues)) return;
    rewardPaid_ = true;
    const EUseItem booster = BoosterOfNumber(itemValues);
    SetBoosterStock(*player, booster, BoosterStock(*player, booster) + 1);
    RefreshHud();
    OffPopupSetting();
  });
}

void BuyItemPopup::CancelReward() {
  // Ends the wait without touching rewardPaid_, so an unpaid popup can ask for another ad.
  StopCoroutine(adWait_);
}

void BuyItemPopup::OffPopupSetting() {
  // The back key, a purchase and a reward all close through here; the flag lets the release and
  // the destruction run once.
  if (closed_) return;
  closed_ = true;
  ReleaseAsUsual();
  world().Destroy(&gameObject());
}

void BuyItemPopup::OnButtonClick() {
  PlaySound("ButtonPush");
}

}  // namespace game

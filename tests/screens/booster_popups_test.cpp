// The booster popups: a booster held opens its use banner, whose closing drops the choice; one
// lacked opens the shop popup, which sells a pack of four for coins (too few coins lead to the
// shop and keep it open) and one booster for a watched ad, once.

#include "screens/booster_popups.h"

#include <gtest/gtest.h>

#include "foundation/booster_stock.h"
#include "screens/localized_text.h"
#include "screens/result_screens_world.h"
#include "turn/stage_manager.h"

namespace game::testing {
namespace {

// Gives the index of the one active picture, -1 when none is active and -2 when several are.
// Comparing the result with an index therefore also checks that the other pictures are hidden.
int Shown(const std::vector<engine::Handle<engine::GameObject>>& pictures) {
  int shown = -1;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    if (!pictures[i]->ActiveSelf()) continue;
    if (shown >= 0) return -2;  // more than one
    shown = static_cast<int>(i);
  }
  return shown;
}

// Boosters count from 0 here but the item buttons count from 1, hence the + 1. The stock is set
// first because it decides what the click opens: a count of 0 leads to the shop. Returns null when
// the top popup is of another type.
BuyItemPopup* OpenShop(ResultScreensWorld& w, int booster, int count) {
  SetBoosterStock(w.Player(), BoosterOfNumber(booster), count);
  w.rules->ClickItemButton(booster + 1);
  w.Step();
  return w.TopPopupOrNull<BuyItemPopup>();
}

// The press selects the booster at once and the banner shows it. Closing the banner with the back
// key must undo that selection, or the next tap on the board would still be taken as the
// booster's.
TEST(BoosterPopups, ABoosterHeldOpensItsUseBannerAndTheBackKeyDropsIt) {
  ResultScreensWorld w(TrioStage());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.Player().SetItemHammer(2);
  w.rules->ClickItemButton(1);
  w.Step();
  UseItemPopup* use = w.TopPopupOrNull<UseItemPopup>();
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(w.rules->SelectItem, EUseItem::HAMMER);
  EXPECT_EQ(Shown(use->shown.itemList), 0);
  EXPECT_EQ(Shown(use->shown.itemShadow), 0);
  EXPECT_EQ(use->shown.itemName->Term(), "Hammer");
  EXPECT_EQ(use->shown.itemInfomation->Term(), "HammerInfo");
  EXPECT_TRUE(w.registry->IsSwapAble) << "the board still takes the booster's tap";
  w.Step(40);  // the back key is read every half second
  w.TapBackKey();
  EXPECT_EQ(w.rules->SelectItem, EUseItem::NONE);
  EXPECT_EQ(w.TopPopupOrNull<UseItemPopup>(), nullptr);
}

// The price is read from the open popup and the coins are set relative to it, so the rows hold
// whatever the packs cost. A row with 150 over the price must end with 150 coins, and one with -1
// is a single coin short and must keep every coin.
TEST(BoosterPopups, APackCostsItsPriceAndTooFewCoinsLeadToTheShop) {
  struct Case {
    int booster;
    int coinsOverPrice;
    bool bought;
    const char* event;
  };
  for (const Case c : {Case{0, 0, true, "Item1_Buy"}, Case{3, 0, true, "Item4_Buy"}, Case{2, 150, true, "Item3_Buy"},
                       Case{1, -1, false, "Shop ShopKinds=BuyItem_Fail"}}) {
    ResultScreensWorld w(TrioStage());
    ASSERT_GE(w.StepUntilWaiting(), 0);
    BuyItemPopup* buy = OpenShop(w, c.booster, 0);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(w.rules->SelectItem, EUseItem::NONE) << "nothing is chosen without a booster";
    EXPECT_EQ(Shown(buy->shown.itemList), c.booster);
    const int price = buy->itemPrice[static_cast<std::size_t>(c.booster)];
    EXPECT_EQ(buy->itemPayGold->text, std::to_string(price));
    w.Player().SetGold(price + c.coinsOverPrice);
    buy->BuyItem();
    // Coins, stock and the list of events below must all show one purchase: 4 boosters rather than
    // 8, and one event rather than two.
    if (c.bought) buy->BuyItem();  // a second press before the popup has gone
    w.Step();
    EXPECT_EQ(w.Player().Gold(), c.bought ? c.coinsOverPrice : price + c.coinsOverPrice) << c.event;
    EXPECT_EQ(BoosterStock(w.Player(), BoosterOfNumber(c.booster)), c.bought ? 4 : 0) << c.event;
    EXPECT_EQ(w.TopPopupOrNull<BuyItemPopup>() != nullptr, !c.bought) << c.event;
    // The event's name is its text up to the first space, so the failing row looks up "Shop".
    // Item1_Buy has no space, find gives npos and substr returns the whole text.
    const std::string name = std::string(c.event).substr(0, std::string(c.event).find(' '));
    EXPECT_EQ(EventsNamed(name), std::vector<std::string>{c.event});
    // The button's counter shows the stock, and a plus sign instead of a zero.
    EXPECT_EQ(w.hud->itemCounts[static_cast<std::size_t>(c.booster)]->text, c.bought ? "4" : "+");
  }
}

// Two presses are made before any frame runs, and the reward event is then raised by hand. The
// stock must be 1, and the popup must be gone with the board taking swaps again.
TEST(BoosterPopups, AWatchedAdGivesOneBoosterOnce) {
  ResultScreensWorld w(TrioStage());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.Step(120);  // the ad has loaded
  BuyItemPopup* buy = OpenShop(w, 2, 0);
  ASSERT_NE(buy, nullptr);
  buy->ShowAd();
  buy->ShowAd();
  w.Step(10);
  w.Ads().Rewarded.OnAdReceivedRewardEvent.Invoke("", {}, {});
  w.Step(10);
  EXPECT_EQ(w.Player().ItemBomb(), 1);
  EXPECT_EQ(w.TopPopupOrNull<BuyItemPopup>(), nullptr);
  EXPECT_TRUE(w.registry->IsSwapAble);
}

// Boosters are numbered 0 to 3, so 4 and -1 lie just outside on either side. The use banner does
// not open for 4. The buy popup does open for -1, and there it is the sale that must be refused,
// leaving the coins as they were.
TEST(BoosterPopups, ANumberPastTheBoostersOpensNothingAndSellsNothing) {
  ResultScreensWorld w(TrioStage());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.host->OnClickUseItem(4);
  w.Step();
  EXPECT_EQ(w.StackSize(), 0);
  w.host->OnClickBuyItem(-1);
  BuyItemPopup* buy = w.TopPopupOrNull<BuyItemPopup>();
  ASSERT_NE(buy, nullptr);
  w.Player().SetGold(10000);
  buy->BuyItem();
  EXPECT_EQ(w.Player().Gold(), 10000);
}

}  // namespace
}  // namespace game::testing

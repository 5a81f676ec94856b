// The continue offer of a stage out of moves: its look by offer number, a continue for coins
// (charged once, its moves added by the banner, its specials put on the board), one for a rewarded
// ad (granted only by the watched ad), too few coins, and declining it, which opens the fail result.

#include <gtest/gtest.h>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "screens/play_banners.h"
#include "screens/result_screens_world.h"
#include "services/ads/ad_manager.h"
#include "services/ads/reward_ads_button.h"

namespace game::testing {
namespace {

// An empty handle counts as not shown, so a picture or button that is absent passes where a hidden
// one is expected.
bool Shown(const engine::Handle<engine::GameObject>& object) {
  return object && object->ActiveSelf();
}

// Asks the host for each offer directly, without playing a stage out of moves. Price and pictures
// grow up to the third offer and then stay, so offers 2, 3 and 7 all cost 900 and show three
// pictures. Only the first offer can be had for an ad.
TEST(ContinueOffer, EachOfferShowsItsPriceItsPicturesAndItsButtons) {
  struct Case {
    int offer;
    const char* price;
    int pictures;  // the moves, then the bomb, then the rainbow
    bool forAnAd;
  };
  ResultScreensWorld w(OneMoveStage());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  for (const Case c : {Case{0, "500", 1, true}, Case{1, "700", 2, false}, Case{2, "900", 3, false},
                       Case{3, "900", 3, false}, Case{7, "900", 3, false}}) {
    engine::GameObject* popup = w.host->OnBuyToRemainMove(c.offer);
    ASSERT_NE(popup, nullptr);
    const BuyToRemainMovePopup& offer = *popup->GetComponent<BuyToRemainMovePopup>();
    EXPECT_EQ(offer.ContinueCount, c.offer);
    ASSERT_EQ(offer.payGold.size(), 1u);
    EXPECT_EQ(offer.payGold[0]->text, c.price) << "offer " << c.offer;
    ASSERT_EQ(offer.itemList.size(), 3u);
    // Pictures are shown from the front of the list: with 2 expected, entries 0 and 1 are on and
    // entry 2 is off.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(offer.itemList[i]), i < c.pictures) << "offer " << c.offer;
    // The plain continue button and the ad buttons exclude each other, so exactly one of the two
    // kinds is visible on any offer.
    EXPECT_EQ(Shown(offer.continueButton), !c.forAnAd) << "offer " << c.offer;
    for (const auto& ad : offer.rewardContinueButtons) EXPECT_EQ(Shown(ad), c.forAnAd) << "offer " << c.offer;
    // All rows share one world, so this popup is removed and a frame run before the next offer is
    // opened.
    w.world.Destroy(popup);
    w.Step();
  }
}

// The press only starts the continue. The coins go when the offer has closed, and the moves and
// specials have arrived by the time the banner has gone. The checks follow that order, and each
// wait is needed before the values after it can be read.
TEST(ContinueOffer, AContinueForCoinsIsChargedOnceAndGivesItsMovesAndSpecials) {
  struct Case {
    int offer;
    int price;
    int bombs, rainbows;
    const char* event;
  };
  for (const Case c : {Case{1, 700, 1, 0, "Continue_Coin2"}, Case{2, 900, 1, 1, "Continue_Coin3"},
                       Case{4, 900, 1, 1, "Continue_Coin3"}}) {
    ResultScreensWorld w(OneMoveStage());
    // Exactly the price, so a correct single charge leaves 0.
    w.Player().SetGold(c.price);
    BuyToRemainMovePopup* offer = w.PlayOutOfMoves(c.offer);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(w.registry->IsSwapAble);
    // Pressed twice before the offer has gone: one continue.
    offer->OnClickContinueStage();
    offer->OnClickContinueStage();
    EXPECT_EQ(w.Player().Gold(), c.price) << "the coins are taken once the offer has closed";
    EXPECT_TRUE(w.rules->IsAddMoveCount) << "meanwhile the out-of-moves fail waits";
    ASSERT_GE(w.StepUntil([&] { return w.Offer() == nullptr; }), 0);
    EXPECT_EQ(w.Player().Gold(), 0) << "offer " << c.offer;
    // The number of continues taken goes up by one, which is what makes the next offer a later
    // one.
    EXPECT_EQ(w.rules->stageFailNumber, c.offer + 1);
    // Both conditions matter: the banner has to be gone and the flag that holds back the fail has
    // to be cleared before the stage is back in play.
    ASSERT_GE(w.StepUntil([&] { return w.TopPopupOrNull<MovePlusPopup>() == nullptr && !w.rules->IsAddMoveCount; }), 0);
    EXPECT_EQ(w.rules->PreMoveCount, 5) << "offer " << c.offer;
    int bombs = 0, rainbows = 0;
    // The bombs are counted by the id RHOMBUS and the rainbows by COLOR_BOMB; the name of the
    // second id does not mean the bomb of the offer. The whole board is counted, so the stage must
    // contain neither before the continue.
    for (const GameBlock* block : w.registry->Blocks()) {
      bombs += block->ID() == EID::RHOMBUS ? 1 : 0;
      rainbows += block->ID() == EID::COLOR_BOMB ? 1 : 0;
    }
    EXPECT_EQ(bombs, c.bombs) << "offer " << c.offer;
    EXPECT_EQ(rainbows, c.rainbows) << "offer " << c.offer;
    EXPECT_EQ(w.Fail(), nullptr);
    EXPECT_FALSE(w.rules->MissionFailShow);
    EXPECT_TRUE(w.registry->IsSwapAble);
    // The list holds every event of that name, so a second press that was also counted would show
    // up as a second entry.
    EXPECT_EQ(EventsNamed(c.event), std::vector<std::string>{std::string(c.event) + " Continue=True"});
    EXPECT_EQ(w.StepUntilWaiting(), 1) << "and the stage goes on";
  }
}

// The second offer costs 700, so 699 is the closest sum that must fail. The offer has to stay open
// and not be closing, so that the player can come back to it with more coins.
TEST(ContinueOffer, TooFewCoinsLeadToTheShopAndTheOfferStays) {
  ResultScreensWorld w(OneMoveStage());
  w.Player().SetGold(699);
  BuyToRemainMovePopup* offer = w.PlayOutOfMoves(/*offer=*/1);
  ASSERT_NE(offer, nullptr);
  offer->OnClickContinueStage();
  // Time for a wrongly started closing or charge to take effect before the checks.
  w.Step(30);
  EXPECT_EQ(w.Offer(), offer);
  EXPECT_FALSE(offer->IsClosing());
  EXPECT_EQ(w.Player().Gold(), 699);
  EXPECT_FALSE(w.rules->IsAddMoveCount);
  EXPECT_EQ(EventsNamed("Shop"), std::vector<std::string>{"Shop ShopKinds=BuyMove_Fail"});
  EXPECT_TRUE(w.log.Contains("Popup_Shop_Play")) << "the in-play shop is asked for";
}

// Three outcomes of asking for an ad: watched to the end, closed early, and never loaded. Only the
// first may give the 5 moves and raise the fail count to 1. The other two leave the offer open
// with 0 moves, so the player can still choose.
TEST(ContinueOffer, AnAdContinueIsGrantedOnlyByTheWatchedAd) {
  struct Case {
    sdk::AdMediationBehaviour::Show show;
    bool loads;
    bool continued;
  };
  for (const Case c : {Case{sdk::AdMediationBehaviour::Show::AtOnceWatched, true, true},
                       Case{sdk::AdMediationBehaviour::Show::AtOnceClosed, true, false},
                       Case{sdk::AdMediationBehaviour::Show::AtOnceWatched, false, false}}) {
    ResultScreensWorld w(OneMoveStage());
    w.Ads().behaviour.show = c.show;
    w.Ads().behaviour.failLoads = !c.loads;
    BuyToRemainMovePopup* offer = w.PlayOutOfMoves(/*offer=*/0);
    ASSERT_NE(offer, nullptr);
    offer->ShowAd();
    // At 60 frames a second this is eight seconds, three more than the wait popup stands.
    w.Step(8 * 60);  // past the wait popup's five seconds
    EXPECT_EQ(w.Offer() == nullptr, c.continued) << "loads " << c.loads;
    EXPECT_EQ(w.rules->stageFailNumber, c.continued ? 1 : 0);
    EXPECT_EQ(w.rules->PreMoveCount, c.continued ? 5 : 0);
    EXPECT_EQ(w.Fail(), nullptr) << "the stage is not over either way";
  }
}

// Declining opens the fail result while the offer is still closing, so for a while both exist. The
// event's number follows the price step rather than the offer, which is why offer 5 reports
// Continue_Coin3.
TEST(ContinueOffer, DecliningOpensTheFailResultAndTheClosingOfferLeavesThePlayTimeCountOff) {
  struct Case {
    int offer;
    const char* event;
  };
  for (const Case c : {Case{0, "Continue_Coin1 Continue=False"}, Case{1, "Continue_Coin2 Continue=False"},
                       Case{5, "Continue_Coin3 Continue=False"}}) {
    ResultScreensWorld w(OneMoveStage());
    ADManager& ads = *ADManager::GetInstance();
    BuyToRemainMovePopup* offer = w.PlayOutOfMoves(c.offer);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(ads.IsInterstitialTimerOn()) << "the offer stops the play-time count";
    w.TapBackKey();
    EXPECT_NE(w.Fail(), nullptr) << "the fail result opens at once";
    EXPECT_TRUE(w.rules->MissionFailShow);
    ASSERT_GE(w.StepUntil([&] { return w.Offer() == nullptr; }), 0);
    // Runs on after the offer has gone, so a count started late by its closing would be caught
    // too.
    w.Step(30);
    EXPECT_FALSE(ads.IsInterstitialTimerOn()) << "the offer's end does not start it under the fail result";
    EXPECT_EQ(w.rules->stageFailNumber, c.offer) << "a declined offer is no continue";
    // The first 14 characters are the event's name, as in Continue_Coin1; the rest is its
    // parameter.
    EXPECT_EQ(EventsNamed(std::string(c.event).substr(0, 14)), std::vector<std::string>{c.event});
  }
}

// The test presses nothing itself. With tapsByItself set, the stage is played, runs out of moves
// and has its offer declined on its own, and the single events show that each step happened once.
TEST(ContinueOffer, TheAutomaticPlayerDeclinesItAndTheStageEndsInItsFailResult) {
  ResultScreensWorld w(OneMoveStage());
  AutoPlay::Of(w.world).tapsByItself = true;
  ASSERT_GE(w.StepUntil([&] { return w.Fail() != nullptr; }), 0);
  EXPECT_TRUE(w.rules->MissionFailShow);
  EXPECT_EQ(EventsNamed("Continue_Coin1"), std::vector<std::string>{"Continue_Coin1 Continue=False"});
  EXPECT_EQ(EventsNamed("Stage_Fail"), std::vector<std::string>{"Stage_Fail StageNumber=1"});
}

}  // namespace
}  // namespace game::testing

/*
 * Builds the result popups in code and registers them with the world by name. Each builder sets up
 * the popup's root with an animation controller, attaches the screen component, then hangs
 * pictures, labels and buttons below it. The component comes first because buttons and helper
 * components are bound to it, and the parts it works with are stored in its fields as they are
 * made. Texts that depend on the stage or the balance are left empty here. The clear, fail and
 * star chest builders also take the reward settings, which registration hands them as a captured
 * copy.
 */
#include "scenes/result_popup_templates.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "scenes/popup_animations.h"
#include "scenes/popup_parts.h"
#include "scenes/result_popup_animations.h"
#include "screens/buy_to_remain_move_popup.h"
#include "screens/congratulation_clear_popup.h"
#include "screens/congratulation_clear_popup_quenda.h"
#include "screens/mission_clear_popup.h"
#include "screens/mission_fail_popup.h"
#include "screens/popup_list.h"
#include "screens/rate_us_popup.h"
#include "screens/star_chest_popup.h"
#include "screens/star_chest_status.h"
#include "screens/user_gold.h"
#include "services/ads/reward_ads_button.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using ui::kGold;
using ui::Panel;
using ui::Place;
using ui::PopupButton;

// The number of slots MissionRow builds; the row's centring is derived from it, so a change keeps
// the row in the middle but alters its width.
constexpr int kMissionPlaces = 4;

// A coin label with its coin: the player's balance, counting after a change.
UserGold& CoinLabel(engine::GameObject& parent, const Place& place) {
  engine::GameObject& box = ui::AddImage(parent, "Coins", place, {}, {0.f, 0.f, 0.f, 0.35f}).gameObject();
  ui::AddImage(box, "Coin", Place::At({0.f, 0.5f}, {22.f, 0.f}, {34.f, 34.f}), "UI_Coin");
  // The label stretches over the box, 44 narrower and shifted 20 to the right, which keeps it
  // clear of the coin. In a box 150 wide the coin covers 5 to 39 and the text 42 to 148.
  engine::Text& amount = ui::AddLabel(box, "Amount", {{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {20.f, 0.f}, {-44.f, 0.f}},
                                      {}, {.fontSize = 26});
  // The component sits on the text's own object and is returned so that the caller can store it in
  // its popup's Gold field.
  UserGold& label = amount.gameObject().AddComponent<UserGold>();
  label.UserGoldText = &amount;
  return label;
}

// A row of mission icons, each with its count below and a check mark for one done.
void MissionRow(engine::GameObject& panel, float y, std::vector<engine::Handle<engine::Image>>& images,
                std::vector<engine::Handle<engine::Text>>& counts,
                std::vector<engine::Handle<engine::GameObject>>& checks) {
  constexpr float kSpacing = 100.f;
  for (int i = 0; i < kMissionPlaces; ++i) {
    // Centres the row on the panel: with four places the offsets are -1.5, -0.5, 0.5 and 1.5
    // spacings, so x is -150, -50, 50 and 150.
    const float x = (static_cast<float>(i) - (kMissionPlaces - 1) / 2.f) * kSpacing;
    engine::Image& icon =
        ui::AddImage(panel, "Mission" + std::to_string(i), Place::At({0.5f, 0.5f}, {x, y}, {72.f, 72.f}), {});
    icon.preserveAspect = true;
    // The three lists grow together, one entry each per pass, so the same index means the same
    // slot in all of them. The icon has no picture yet.
    images.emplace_back(&icon);
    counts.emplace_back(&ui::AddLabel(icon.gameObject(), "Count", Place::At({0.5f, 0.f}, {0.f, -20.f}, {96.f, 34.f}),
                                      {}, {.fontSize = 26}));
    // The check mark takes the very place of the count, so the two would overlap if both were
    // shown. It starts hidden, and whoever fills the slot turns it on through the checks list.
    engine::Image& check =
        ui::AddImage(icon.gameObject(), "Check", Place::At({0.5f, 0.f}, {0.f, -20.f}, {32.f, 32.f}), "UI_Check");
    check.gameObject().SetActive(false);
    checks.emplace_back(&check.gameObject());
  }
}

// The mission-complete overlay: a light cover that takes the skip tap, and the banner.
void CongratulationClear(engine::GameObject& popup) {
  ui::PopupRoot(popup, kCongratulationClearController);
  CongratulationClearPopup& overlay = popup.AddComponent<CongratulationClearPopup>();
  engine::Image& cover = ui::AddImage(popup, "SkipTarget", Place::Fill(), {}, {0.f, 0.f, 0.f, 0.2f});
  cover.raycastTarget = true;
  // The tap lands on the cover while the overlay component sits on the popup's root, so the
  // connecter needs this pointer to reach it.
  cover.gameObject().AddComponent<SkipConnecter>().clearPopup = &overlay;
  engine::GameObject& band = Panel(popup, {470.f, 150.f}, {0.f, 300.f});
  ui::AddTermLabel(band, "Title", Place::At({0.5f, 0.5f}, {0.f, 18.f}, {440.f, 70.f}), "Clear_MissionComplete",
                   {.fontSize = 48, .color = kGold});
  for (int i = 0; i < 3; ++i) {
    // Offsets of -56, 0 and 56 from the middle of the band's lower edge; stars 44 wide leave gaps
    // of 12.
    ui::AddImage(band, "Star" + std::to_string(i), Place::At({0.5f, 0.f}, {(i - 1) * 56.f, 34.f}, {44.f, 44.f}),
                 "UI_Star");
  }
}

// The second overlay: only its banner; the result it makes is the clear result's template.
void CongratulationClear2(engine::GameObject& popup) {
  ui::PopupRoot(popup, kPopupController);
  // No field is wired and no cover is added, so unlike the first overlay this one has no skip
  // target of its own.
  popup.AddComponent<CongratulationClearPopup_Quenda>();
  engine::GameObject& band = Panel(popup, {470.f, 150.f}, {0.f, 300.f});
  ui::AddTermLabel(band, "Title", Place::Fill(10.f), "Clear_MissionComplete", {.fontSize = 48, .color = kGold});
}

// The star gauge toward the chest, with the chest that shows once it is full.
void StarGauge(engine::GameObject& panel, MissionClearPopup& result, const RewardSettings& rewards) {
  engine::GameObject& bar = ui::AddImage(panel, "StarGauge", Place::At({0.5f, 0.5f}, {-40.f, -62.f}, {260.f, 26.f}), {},
                                         {0.05f, 0.07f, 0.14f, 1.f})
                                .gameObject();
  engine::Image& fill = ui::AddImage(bar, "Fill", Place::Fill(3.f), {}, {0.98f, 0.75f, 0.2f, 1.f});
  // The gauge is drawn by one fill amount rather than by resizing the bar. It starts at 0 so that
  // the bar is empty until the status component, which receives this image below, sets it.
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Horizontal;
  fill.SetFillAmount(0.f);
  ui::AddImage(bar, "Star", Place::At({0.f, 0.5f}, {-18.f, 0.f}, {40.f, 40.f}), "UI_Star");
  // The text is only a starting value; the label is handed to the status component as StarText.
  engine::Text& count = ui::AddLabel(bar, "Count", Place::Fill(), "0 / 0",
                                     {.fontSize = 20, .color = {0.08f, 0.1f, 0.2f, 1.f}, .outline = false});
  engine::Button& chest = ui::LabelledButton(panel, "StarChest", Place::At({0.5f, 0.5f}, {150.f, -62.f}, {84.f, 84.f}),
                                             {}, Color::White(), "UI_StarChest");
  chest.gameObject().AddComponent<engine::Animator>(std::string(kStarChestGaugeController));
  StarChestStatus& status = chest.gameObject().AddComponent<StarChestStatus>();
  status.StarGauge = &fill;
  status.StarText = &count;
  status._parentPopup = &result.gameObject();
  // The listener keeps a handle and resolves it at the moment of the tap, so a tap that comes when
  // the result no longer exists does nothing instead of using a dead reference.
  chest.onClick.AddListener(result, [r = engine::Handle<MissionClearPopup>(&result)] {
    if (MissionClearPopup* p = r.Get()) p->OnClickStarChest();
  });
  // The result gets both the status component and the number of stars the chest needs; the number
  // comes from the settings, 3 unless the file changes it.
  result.starChest = &status;
  result.starChestNeed = rewards.starChestNeedStars;
}

// Builds the clear result from the top of the panel down. The star row, the reward box and the
// button list each get an animator of their own, stored in the result, and a support component
// that points back to it. The result can therefore drive the three groups separately, and each
// group can reach the result.
void MissionClear(engine::GameObject& popup, const RewardSettings& rewards) {
  ui::PopupRoot(popup, kMissionClearController);
  MissionClearPopup& result = popup.AddComponent<MissionClearPopup>();
  ui::Dim(popup);
  engine::GameObject& panel = Panel(popup, {480.f, 540.f}, {0.f, 20.f});
  result.StageText = &ui::AddLabel(panel, "Stage", Place::At({0.5f, 1.f}, {0.f, -44.f}, {420.f, 60.f}), {},
                                   {.fontSize = 44, .color = kGold});

  // The star row: empty stars, each with its own lit star that pops in when it lands.
  engine::GameObject& row = ui::Rect(panel, "Stars", Place::At({0.5f, 1.f}, {0.f, -140.f}, {360.f, 120.f}));
  row.AddComponent<engine::Animator>(std::string(kClearStarsController));
  row.AddComponent<TBClearPopSupport>().clearPopup = &result;
  result.starAnimator = row.GetComponent<engine::Animator>();
  for (int i = 0; i < 3; ++i) {
    // The middle star is larger and sits higher: sizes 90, 110, 90 at x -112, 0, 112 and y -6, 10,
    // -6. The side stars end at 67 from the centre and the middle one at 55, which leaves a gap of
    // 12.
    const float size = i == 1 ? 110.f : 90.f;
    const Place at = Place::At({0.5f, 0.5f}, {(i - 1) * 112.f, i == 1 ? 10.f : -6.f}, {size, size});
    engine::Image& empty = ui::AddImage(row, "Empty" + std::to_string(i), at, "UI_StarEmpty");
    // The lit star is a child that fills the empty one, so it matches its size and place without
    // numbers of its own, and the empty star stays visible beneath it.
    engine::Image& lit = ui::AddImage(empty.gameObject(), "Lit", Place::Fill(), "UI_Star");
    lit.gameObject().AddComponent<engine::Animator>(std::string(kClearStarController));
    // Stored from left to right, so index 0 is the left star, 1 the large middle one and 2 the
    // right one.
    result.starImages.emplace_back(lit.gameObject().GetComponent<engine::Animator>());
  }

  ui::AddTermLabel(panel, "ScoreCaption", Place::At({0.5f, 0.5f}, {-90.f, 64.f}, {160.f, 36.f}), "Play_Score",
                   {.fontSize = 26, .color = ui::kCaption});
  result.ScoreText =
      &ui::AddLabel(panel, "Score", Place::At({0.5f, 0.5f}, {60.f, 64.f}, {200.f, 44.f}), {}, {.fontSize = 36});

  // The coin reward.
  engine::GameObject& box = ui::Rect(panel, "RewardBox", Place::At({0.5f, 0.5f}, {0.f, 8.f}, {220.f, 56.f}));
  box.AddComponent<engine::Animator>(std::string(kRewardBoxController));
  box.AddComponent<TBClearPopSupport>().clearPopup = &result;
  result.rewardBoxAnimator = box.GetComponent<engine::Animator>();
  ui::AddImage(box, "Coin", Place::At({0.5f, 0.5f}, {-50.f, 0.f}, {48.f, 48.f}), "UI_Coin");
  // Left empty here: the amount is not taken from the reward settings but has to be written by the
  // result through this field.
  result.rewardText = &ui::AddLabel(box, "Reward", Place::At({0.5f, 0.5f}, {30.f, 0.f}, {120.f, 48.f}), {},
                                    {.fontSize = 36, .color = kGold});
  StarGauge(panel, result, rewards);

  // The way on: the map, a replay, the next stage.
  engine::GameObject& buttons = ui::Rect(panel, "Buttons", Place::At({0.5f, 0.f}, {0.f, 60.f}, {440.f, 80.f}));
  buttons.AddComponent<engine::Animator>(std::string(kButtonListController));
  buttons.AddComponent<TBClearPopSupport>().clearPopup = &result;
  result.buttonListAnimator = buttons.GetComponent<engine::Animator>();
  // Three buttons 132 wide at -146, 0 and 146 leave gaps of 14 and fit the row of 440. Only the
  // next button is also kept in a field of the result; the other two are tied to it just by their
  // click handlers.
  PopupButton(buttons, "MapButton", Place::At({0.5f, 0.5f}, {-146.f, 0.f}, {132.f, 64.f}), "Result_Map",
              ui::kBlueButton, result, &MissionClearPopup::OnClickGoMain);
  PopupButton(buttons, "ReplayButton", Place::At({0.5f, 0.5f}, {0.f, 0.f}, {132.f, 64.f}), "Result_Replay",
              ui::kBlueButton, result, &MissionClearPopup::OnClickRePlay);
  result.NextButton = &PopupButton(buttons, "NextButton", Place::At({0.5f, 0.5f}, {146.f, 0.f}, {132.f, 64.f}),
                                   "Result_Next", ui::kGreenButton, result, &MissionClearPopup::OnClickNextStage);
}

// Builds the rating prompt. Its texts are fixed terms, so no label is stored in the component; the
// two buttons are its only link to the panel, one calling OffPopupSetting and the other
// OnClickReview.
void RateUs(engine::GameObject& popup) {
  ui::PopupRoot(popup, kPopupController);
  RateUsPopup& prompt = popup.AddComponent<RateUsPopup>();
  ui::Dim(popup);
  engine::GameObject& panel = Panel(popup, {440.f, 300.f}, {0.f, 40.f});
  ui::AddTermLabel(panel, "Title", Place::At({0.5f, 1.f}, {0.f, -50.f}, {400.f, 56.f}), "RateUs_Title",
                   {.fontSize = 36, .color = kGold});
  ui::AddTermLabel(panel, "Body", Place::At({0.5f, 0.5f}, {0.f, 16.f}, {400.f, 80.f}), "RateUs_Body", {.fontSize = 26});
  PopupButton(panel, "LaterButton", Place::At({0.5f, 0.f}, {-100.f, 56.f}, {170.f, 64.f}), "RateUs_Later",
              ui::kBlueButton, prompt, &RateUsPopup::OffPopupSetting);
  PopupButton(panel, "ReviewButton", Place::At({0.5f, 0.f}, {100.f, 56.f}, {170.f, 64.f}), "RateUs_Review",
              ui::kGreenButton, prompt, &RateUsPopup::OnClickReview);
}

// The continue offer: what a continue gives, the coin button with its price and the ad button.
void BuyToRemainMove(engine::GameObject& popup) {
  ui::PopupRoot(popup, kContinueOfferController);
  BuyToRemainMovePopup& offer = popup.AddComponent<BuyToRemainMovePopup>();
  ui::Dim(popup);
  engine::GameObject& panel = Panel(popup, {470.f, 460.f}, {0.f, 30.f});
  offer.Gold = &CoinLabel(panel, Place::At({0.f, 1.f}, {92.f, -34.f}, {150.f, 44.f}));
  // The button is made without a caption term, since its face is the cross picture added below as
  // a child.
  engine::GameObject& decline = PopupButton(panel, "CloseButton", Place::At({1.f, 1.f}, {-34.f, -34.f}, {52.f, 52.f}),
                                            {}, ui::kRedButton, offer, &BuyToRemainMovePopup::OffPopupSetting);
  ui::AddImage(decline, "X", Place::Fill(8.f), "UI_Close");
  ui::AddTermLabel(panel, "Title", Place::At({0.5f, 1.f}, {0.f, -96.f}, {420.f, 56.f}), "Continue_Title",
                   {.fontSize = 38, .color = kGold});
  ui::AddTermLabel(panel, "Body", Place::At({0.5f, 1.f}, {0.f, -146.f}, {420.f, 40.f}), "Continue_Body",
                   {.fontSize = 26});
  // The moves, a bomb and a rainbow.
  const char* pictures[] = {"UI_Moves", "RHOMBUS_NONE_1", "COLOR_BOMB_NONE_1"};
  // Item i takes pictures[i] and x -110, 0 or 110, and itemList keeps that order. The moves
  // caption below is placed by hand at x -110 to sit under item 0, so a change of order or spacing
  // must move it too.
  for (int i = 0; i < 3; ++i) {
    engine::Image& item = ui::AddImage(panel, "Item" + std::to_string(i),
                                       Place::At({0.5f, 0.5f}, {(i - 1) * 110.f, 10.f}, {92.f, 92.f}), pictures[i]);
    item.preserveAspect = true;
    offer.itemList.emplace_back(&item.gameObject());
  }
  ui::AddTermLabel(panel, "MovesLabel", Place::At({0.5f, 0.5f}, {-110.f, -52.f}, {110.f, 30.f}), "Continue_Moves",
                   {.fontSize = 20});

  // The coin button and the ad button share this one place and neither is hidden here, so they
  // cover each other while both are active. The offer receives both objects, in continueButton and
  // rewardContinueButtons, and can switch them.
  const Place button = Place::At({0.5f, 0.f}, {0.f, 70.f}, {280.f, 76.f});
  engine::GameObject& coins = PopupButton(panel, "ContinueButton", button, {}, ui::kGreenButton, offer,
                                          &BuyToRemainMovePopup::OnClickContinueStage);
  ui::AddImage(coins, "Coin", Place::At({0.5f, 0.5f}, {-60.f, 0.f}, {46.f, 46.f}), "UI_Coin");
  // payGold is a list and gets a single label here; the price text starts empty.
  offer.payGold.emplace_back(
      &ui::AddLabel(coins, "Price", Place::At({0.5f, 0.5f}, {30.f, 0.f}, {150.f, 56.f}), {}, {.fontSize = 38}));
  offer.continueButton = &coins;

  // The ad button is a rewarded-ad button of the continue kind: only its watched ad continues.
  engine::Button& ad = ui::LabelledButton(panel, "AdButton", button, "Continue_Ad", {0.85f, 0.45f, 0.15f, 1.f});
  // The click target lives on the button's own object, so it cannot exist before the button does.
  // That is why the listener is added by hand instead of through PopupButton, which wants its
  // target up front.
  RewardAdsButton& reward = ad.gameObject().AddComponent<RewardAdsButton>();
  reward.RewardType = ERewardType::CONTINUE;
  // As with the chest button, the handle is checked at the tap, so a component that is gone is
  // skipped.
  ad.onClick.AddListener(reward, [r = engine::Handle<RewardAdsButton>(&reward)] {
    if (RewardAdsButton* p = r.Get()) p->ShowAds();
  });
  offer.rewardContinueButtons.emplace_back(&ad.gameObject());
}

// Builds the fail result. The coins for an advertisement appear twice, as the value in the
// component and as the text on the button, and both are read from failRewardCoins so that the
// promise and the value agree.
void MissionFail(engine::GameObject& popup, const RewardSettings& rewards) {
  ui::PopupRoot(popup, kPopupController);
  MissionFailPopup& fail = popup.AddComponent<MissionFailPopup>();
  fail.RewardCoinValue = rewards.failRewardCoins;
  ui::Dim(popup);
  engine::GameObject& panel = Panel(popup, {470.f, 520.f}, {0.f, 30.f});
  fail.Gold = &CoinLabel(panel, Place::At({0.f, 1.f}, {92.f, -34.f}, {150.f, 44.f}));
  ui::AddTermLabel(panel, "Title", Place::At({0.5f, 1.f}, {0.f, -100.f}, {420.f, 60.f}), "Fail_Title",
                   {.fontSize = 42, .color = {1.f, 0.5f, 0.45f, 1.f}});
  ui::AddTermLabel(panel, "Body", Place::At({0.5f, 1.f}, {0.f, -150.f}, {420.f, 40.f}), "Fail_Body", {.fontSize = 26});
  // Hands over the popup's three lists by reference; MissionRow appends four hidden check marks,
  // four counts and four icons to them.
  MissionRow(panel, 30.f, fail.failMissionImages, fail.failMissionTexts, fail.failMissionCheckMark);
  // Bound to the popup's own ShowAd, without the RewardAdsButton component that the continue offer
  // uses.
  engine::GameObject& ad = PopupButton(panel, "AdButton", Place::At({0.5f, 0.f}, {0.f, 150.f}, {300.f, 64.f}), {},
                                       {0.85f, 0.45f, 0.15f, 1.f}, fail, &MissionFailPopup::ShowAd);
  ui::AddImage(ad, "Coin", Place::At({0.f, 0.5f}, {36.f, 0.f}, {40.f, 40.f}), "UI_Coin");
  // Starts from a one-character string so that the sign and the number join as text: 100 coins
  // give "+100".
  ui::AddLabel(ad, "Amount", Place::At({0.f, 0.5f}, {100.f, 0.f}, {80.f, 44.f}),
               std::string(1, '+').append(std::to_string(rewards.failRewardCoins)), {.fontSize = 30});
  ui::AddTermLabel(ad, "Label", Place::At({1.f, 0.5f}, {-70.f, 0.f}, {130.f, 40.f}), "Fail_AdCoins", {.fontSize = 24});
  fail.adButton = &ad;
  PopupButton(panel, "MapButton", Place::At({0.5f, 0.f}, {-100.f, 64.f}, {170.f, 64.f}), "Result_Map", ui::kBlueButton,
              fail, &MissionFailPopup::OnClickGoMain);
  PopupButton(panel, "ReplayButton", Place::At({0.5f, 0.f}, {100.f, 64.f}, {170.f, 64.f}), "Result_Replay",
              ui::kGreenButton, fail, &MissionFailPopup::OnClickRePlay);
}

// A prize holder: hidden until its side's trigger pops it in.
engine::Image& PrizeHolder(engine::GameObject& chest, std::string name, Vector2 at) {
  engine::GameObject& holder = ui::Rect(chest, std::move(name), Place::At({0.5f, 0.5f}, at, {110.f, 110.f}));
  // The animator and the hidden state belong to the holder, not to the picture, so whatever is
  // added to the holder appears and moves with it. The returned image is the inner one; callers
  // reach the holder as its parent.
  holder.AddComponent<engine::Animator>(std::string(kChestRewardController));
  holder.SetActive(false);
  engine::Image& prize = ui::AddImage(holder, "Prize", Place::Fill(10.f), {});
  prize.preserveAspect = true;
  return prize;
}

// Builds the chest popup around two components: StarChestPopup on the root and StarChestScript on
// the chest. The script owns the opening, gets the pictures, prizes and amounts, and answers both
// buttons; the popup component is given only the close button.
void StarChest(engine::GameObject& popup, const RewardSettings& rewards) {
  ui::PopupRoot(popup, kPopupController);
  StarChestPopup& chestPopup = popup.AddComponent<StarChestPopup>();
  // Replaces the colour of the dimming image that Dim returns, so this popup has its own darkness.
  ui::Dim(popup).color = {0.f, 0.f, 0.f, 0.78f};
  engine::GameObject& chest = ui::Rect(popup, "Chest", Place::At({0.5f, 0.5f}, {0.f, 60.f}, {220.f, 220.f}));
  // Children are drawn in the order they are added, so the light goes in before the chest's
  // picture to lie behind it and the burst after it to lie in front. The light is 420 wide against
  // the chest's 220 and shows 100 past each side.
  engine::Image& light =
      ui::AddImage(chest, "ChestLight", Place::At({0.5f, 0.5f}, {}, {420.f, 420.f}), "UI_ChestLight");
  light.gameObject().SetActive(false);
  ui::AddImage(chest, "Picture", Place::Fill(), "UI_StarChest");
  engine::Image& burst =
      ui::AddImage(chest, "ChestParticle", Place::At({0.5f, 0.5f}, {0.f, 40.f}, {260.f, 260.f}), "UI_ChestBurst");
  burst.gameObject().SetActive(false);
  chest.AddComponent<engine::Animator>(std::string(kStarChestController));
  StarChestScript& script = chest.AddComponent<StarChestScript>();
  script.ChestLight = &light.gameObject();
  script.ChestParticle = &burst.gameObject();
  // Copies the amounts in the order of the settings; the order matters because the odds of the
  // draw go by position.
  script.Gold.assign(rewards.starChestGold.begin(), rewards.starChestGold.end());
  script.GoldImage = ui::SpriteOrPlaceholder("UI_Coin");
  // The list follows the order of kBoosterPictures, so an index into it means the same booster in
  // both.
  for (const char* picture : ui::kBoosterPictures) script.ItemList.push_back(ui::SpriteOrPlaceholder(picture));
  script.lItem = &PrizeHolder(chest, "CoinPrize", {-130.f, -150.f});
  script.rItem = &PrizeHolder(chest, "BoosterPrize", {130.f, -150.f});
  // Must run after lItem is set, because the holder is found as the parent of that image. Being a
  // child of the holder, the amount stays hidden until the coin prize is shown.
  script._goldText = &ui::AddLabel(script.lItem->transform().Parent()->gameObject(), "Amount",
                                   Place::At({0.5f, 0.f}, {0.f, -18.f}, {140.f, 40.f}), {}, {.fontSize = 32});

  // Open and close share this place, so only one may be active at a time: the popup starts with
  // open shown and close hidden.
  const Place button = Place::At({0.5f, 0.5f}, {0.f, -270.f}, {240.f, 72.f});
  engine::GameObject& open =
      PopupButton(popup, "OpenButton", button, "Chest_Open", ui::kGreenButton, script, &StarChestScript::StartAnim);
  open.AddComponent<engine::Animator>(std::string(kChestButtonController));
  script.OpenButton = &open;
  engine::GameObject& close =
      PopupButton(popup, "CloseButton", button, "Chest_Close", ui::kBlueButton, script, &StarChestScript::EndAnim);
  close.AddComponent<engine::Animator>(std::string(kChestButtonController));
  close.SetActive(false);
  script.CloseButton = &close;
  // The close button is known to both components, the script that answers it and the popup itself.
  chestPopup._buttonClose = &close;
}

}  // namespace

// Binds each builder to its popup name. A template receives only the object to fill, so the three
// builders that need the settings are wrapped in lambdas. These capture the settings by value:
// they stay valid after this call returns, and a later change to the caller's settings does not
// reach them.
void RegisterResultPopupTemplates(engine::World& world, const RewardSettings& rewards) {
  const PopupList names;
  world.RegisterTemplate(names.Popup_CongratulationClear, CongratulationClear);
  world.RegisterTemplate(names.Popup_CongratulationClear_2, CongratulationClear2);
  world.RegisterTemplate(names.Popup_MissionClear, [rewards](engine::GameObject& o) { MissionClear(o, rewards); });
  world.RegisterTemplate(names.Popup_Rate_Us, RateUs);
  world.RegisterTemplate(names.Popup_BuyToRemainMove, BuyToRemainMove);
  world.RegisterTemplate(names.Popup_MissionFail, [rewards](engine::GameObject& o) { MissionFail(o, rewards); });
  world.RegisterTemplate(names.Popup_StarChestOpen, [rewards](engine::GameObject& o) { StarChest(o, rewards); });
}

}  // namespace game

/*
 * Fills popup objects in code and registers the builders by name with the world. A builder first
 * calls PopupRoot, then adds the popup's component where it has one, then its images, labels and
 * buttons, and stores pointers to the children the component works with. Children are added from
 * back to front, since later ones lie over earlier ones. Press handlers hold an engine::Handle to
 * the component, not a pointer, so a press after the popup is gone does nothing.
 */
#include "scenes/popup_templates.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "scenes/popup_animations.h"
#include "scenes/popup_parts.h"
#include "scenes/result_popup_templates.h"
#include "scenes/ui_build.h"
#include "screens/get_coin_popup.h"
#include "screens/localized_text.h"
#include "screens/not_rewarded_ads_popup.h"
#include "screens/play_banners.h"
#include "screens/popup_list.h"
#include "screens/popup_loading_tutorial.h"
#include "screens/popup_mission_guid.h"
#include "screens/user_gold.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using ui::kDim;
using ui::kGold;
using ui::Panel;
using ui::Place;
using ui::PopupButton;

// Sets how many icon and count pairs the goal popup builds; the row centres itself for another
// number, but the spacing and the panel width are fixed.
constexpr int kGoalPlaces = 4;
// The curtain's tip pictures, drawn from by number.
constexpr const char* kTipPictures[] = {"LoadingTip_0", "LoadingTip_1", "LoadingTip_2", "LoadingTip_3", "LoadingTip_4",
                                        "LoadingTip_5", "LoadingTip_6", "LoadingTip_7", "LoadingTip_8", "LoadingTip_9"};
// Used twice: as the name handed to GetCoinPopup and as the name CoinBurst is registered under.
// Sharing the constant keeps the two equal.
constexpr const char* kCoinBurst = "GetCoin_BeforePopup";

// A banner over the board: one large label on a band, no input taken.
void Banner(engine::GameObject& popup, std::string_view term, Color color) {
  // The band sits 40 units above the middle of the screen, and the label is inset by 10 so that
  // the large text keeps off the frame.
  engine::GameObject& band = Panel(popup, {460.f, 110.f}, {0.f, 40.f});
  ui::AddTermLabel(band, "Label", Place::Fill(10.f), std::string(term),
                   {.fontSize = 44, .color = color, .outline = true});
}

void Curtain(engine::GameObject& popup) {
  ui::PopupRoot(popup, kCurtainController);
  PopupLoadingTutorial& curtain = popup.AddComponent<PopupLoadingTutorial>();
  // Raycast target: nothing of the interface underneath takes a press while it is up.
  ui::AddImage(popup, "Black", Place::Fill(), {}, Color::Black()).raycastTarget = true;
  // The picture is built without a sprite, which would draw as a plain square, so it is switched
  // off here. The component still gets the pointer and can fill it and switch it on later.
  engine::Image& picture =
      ui::AddImage(popup, "TutorialImage", Place::At({0.5f, 0.5f}, {0.f, 40.f}, {360.f, 360.f}), {});
  picture.preserveAspect = true;
  picture.gameObject().SetActive(false);
  curtain.TutorialImage = &picture;
  // One entry is pushed per name, in the order of kTipPictures, so an index into the list is also
  // the tip's number.
  for (const char* tip : kTipPictures) curtain.LoadingImageList.push_back(ui::SpriteOrPlaceholder(tip));
}

void MissionGuid(engine::GameObject& popup) {
  ui::PopupRoot(popup, kMissionGuidController);
  PopupMissionGuid& goal = popup.AddComponent<PopupMissionGuid>();
  engine::Image& dim = ui::AddImage(popup, "Dim", Place::Fill(), {}, kDim);
  dim.raycastTarget = true;
  // The whole dim acts as one button. Its transition is None because a press would otherwise tint
  // or swap the full-screen cover.
  engine::Button& screen = dim.gameObject().AddComponent<engine::Button>();
  screen.transition = engine::Selectable::Transition::None;
  // The captured name popup is a handle to the component and hides the function's parameter of the
  // same name, which is the game object.
  screen.onClick.AddListener(goal, [popup = engine::Handle<PopupMissionGuid>(&goal)] {
    if (PopupMissionGuid* p = popup.Get()) p->OnClickScreen();
  });
  engine::GameObject& panel = Panel(popup, {470.f, 330.f}, {0.f, 40.f});
  // Offsets count upwards from the anchor: the title is anchored to the panel's top edge and set
  // 42 below it, while the hint further down is anchored to the bottom edge and set 34 above it.
  ui::AddTermLabel(panel, "Title", Place::At({0.5f, 1.f}, {0.f, -42.f}, {420.f, 56.f}), "Play_MissionTitle",
                   {.fontSize = 40, .color = kGold});
  constexpr float kSpacing = 108.f;
  for (int i = 0; i < kGoalPlaces; ++i) {
    // Centres the row on the panel: with four places the offsets from the middle are -1.5, -0.5,
    // 0.5 and 1.5 steps, so x is -162, -54, 54 and 162. The 84-wide icons then stand 24 apart, and
    // the 104-wide counts below them just fit the 108 step.
    const float x = (static_cast<float>(i) - (kGoalPlaces - 1) / 2.f) * kSpacing;
    engine::Image& icon =
        ui::AddImage(panel, "Goal" + std::to_string(i), Place::At({0.5f, 0.5f}, {x, 10.f}, {84.f, 84.f}), {});
    icon.preserveAspect = true;
    // The two lists grow together, so the same index gives a goal's icon and its count. Icons have
    // no sprite and counts no text at this point. The count is a child of its icon, so hiding the
    // icon's object hides both.
    goal.mImages.emplace_back(&icon);
    goal.mTexts.emplace_back(&ui::AddLabel(icon.gameObject(), "Count",
                                           Place::At({0.5f, 0.f}, {0.f, -22.f}, {104.f, 36.f}), {}, {.fontSize = 28}));
  }
  ui::AddTermLabel(panel, "Hint", Place::At({0.5f, 0.f}, {0.f, 34.f}, {420.f, 36.f}), "Play_TapToStart",
                   {.fontSize = 24, .color = {0.85f, 0.9f, 1.f, 1.f}});
  // Below the panel: more moves for an advertisement.
  engine::Image& ad = ui::AddImage(popup, "AdsButton", Place::At({0.5f, 0.5f}, {0.f, -180.f}, {300.f, 64.f}), {},
                                   {0.2f, 0.62f, 0.3f, 1.f});
  // Added after the full-screen dim, so the advertisement button lies over it and gets its own
  // presses instead of passing them to OnClickScreen.
  ad.raycastTarget = true;
  ad.gameObject().AddComponent<engine::Button>().onClick.AddListener(goal,
                                                                     [popup = engine::Handle<PopupMissionGuid>(&goal)] {
                                                                       if (PopupMissionGuid* p = popup.Get())
                                                                         p->ShowAD();
                                                                     });
  ui::AddTermLabel(ad.gameObject(), "Label", Place::Fill(6.f), "Play_AdMoves", {.fontSize = 26});
  // The component gets the whole object, not just the button, so the picture, press area and label
  // can be switched together.
  goal.adsButton = &ad.gameObject();
}

void MovePlus(engine::GameObject& popup) {
  ui::PopupRoot(popup, kMovePlusController);
  popup.AddComponent<MovePlusPopup>();
  Banner(popup, "Play_MovesAdded", kGold);
}

void MoveWarring(engine::GameObject& popup) {
  ui::PopupRoot(popup, kMoveWarringController);
  popup.AddComponent<MoveWarringPopup>();
  Banner(popup, "Play_FiveMovesLeft", {1.f, 0.45f, 0.4f, 1.f});
}

void Shuffle(engine::GameObject& popup) {
  ui::PopupRoot(popup, kShuffleController);
  popup.AddComponent<ShufflePopup>();
  Banner(popup, "Play_Shuffle", Color::White());
}

// The three combo popups differ only in the term shown; they share this builder, the controller
// and the component.
void Combo(engine::GameObject& popup, std::string_view term) {
  ui::PopupRoot(popup, kComboController);
  popup.AddComponent<ComboPopup>();
  Banner(popup, term, kGold);
}

void GetCoin(engine::GameObject& popup) {
  ui::PopupRoot(popup, kGetCoinController);
  GetCoinPopup& coins = popup.AddComponent<GetCoinPopup>();
  coins.GetCoin_BeforePopup = kCoinBurst;
  engine::GameObject& panel = Panel(popup, {360.f, 230.f}, {0.f, 40.f});
  ui::AddTermLabel(panel, "Title", Place::At({0.5f, 1.f}, {0.f, -36.f}, {320.f, 48.f}), "Play_CoinsGained",
                   {.fontSize = 36, .color = kGold});
  engine::Image& coin = ui::AddImage(panel, "Coin", Place::At({0.5f, 0.5f}, {-70.f, 0.f}, {64.f, 64.f}), "UI_Coin");
  // The coin's object is handed over for the component to move; the amount text starts empty.
  coins.moveObject = &coin.gameObject();
  coins.goldText =
      &ui::AddLabel(panel, "Amount", Place::At({0.5f, 0.5f}, {40.f, 0.f}, {160.f, 56.f}), {}, {.fontSize = 44});
  ui::AddImage(panel, "BalanceCoin", Place::At({0.5f, 0.f}, {-60.f, 36.f}, {36.f, 36.f}), "UI_Coin");
  engine::Text& balance =
      ui::AddLabel(panel, "Balance", Place::At({0.5f, 0.f}, {20.f, 36.f}, {140.f, 36.f}), {}, {.fontSize = 28});
  // The balance text carries its own UserGold component. It needs its text pointer set, and the
  // popup in turn keeps a pointer to it, so both links are made here.
  UserGold& label = balance.gameObject().AddComponent<UserGold>();
  label.UserGoldText = &balance;
  coins.gold = &label;
}

void CoinBurst(engine::GameObject& burst) {
  ui::PopupRoot(burst, kCoinBurstController);
  ui::AddImage(burst, "Coin", Place::At({0.5f, 0.5f}, {0.f, 40.f}, {160.f, 160.f}), "UI_Coin");
}

// The rewarded-ad wait cover: no popup contract, so the back key removes it.
void WaitCover(engine::GameObject& cover) {
  ui::PopupRoot(cover, kPopupController);
  ui::AddImage(cover, "Dim", Place::Fill(), {}, kDim).raycastTarget = true;
  ui::AddTermLabel(cover, "Label", Place::At({0.5f, 0.5f}, {0.f, 40.f}, {420.f, 60.f}), "Play_PleaseWait",
                   {.fontSize = 32});
}

// The wait popup of a rewarded ad: two texts, a cancel button, and a close button for after a
// failed load.
void NotRewardedAds(engine::GameObject& popup) {
  ui::PopupRoot(popup, kPopupController);
  NotRewardedAdsPopup& wait = popup.AddComponent<NotRewardedAdsPopup>();
  ui::AddImage(popup, "Dim", Place::Fill(), {}, kDim).raycastTarget = true;
  engine::GameObject& panel = Panel(popup, {440.f, 300.f}, {0.f, 40.f});
  engine::Text& title = ui::AddTermLabel(panel, "Text_0", Place::At({0.5f, 1.f}, {0.f, -60.f}, {400.f, 56.f}),
                                         "Ads_Loading_0", {.fontSize = 32, .color = kGold});
  engine::Text& body = ui::AddTermLabel(panel, "Text_1", Place::At({0.5f, 0.5f}, {0.f, 10.f}, {400.f, 48.f}),
                                        "Ads_Loading_1", {.fontSize = 26});
  // AddTermLabel returns the Text, while the popup works with the LocalizedText on the same
  // object, so the component is looked up from there.
  wait.localize_0 = title.gameObject().GetComponent<LocalizedText>();
  wait.localize_1 = body.gameObject().GetComponent<LocalizedText>();
  // One Place serves both buttons, so they cover each other exactly, and the close button, added
  // second, is the one on top.
  const Place button = Place::At({0.5f, 0.f}, {0.f, 60.f}, {220.f, 64.f});
  PopupButton(panel, "CancelButton", button, "Ads_Cancel", ui::kRedButton, wait,
              &NotRewardedAdsPopup::CancelShowReward);
  // The close button lies over the cancel button and is shown only once the load has failed.
  wait.CloseButton = &PopupButton(panel, "CloseButton", button, "Ads_Close", ui::kGreenButton, wait,
                                  &NotRewardedAdsPopup::OffPopupSetting);
}

}  // namespace

// Registers the builders under the names in PopupList, which the code that opens a popup has to
// use as well. The burst is the exception and goes by kCoinBurst.
void RegisterPopupTemplates(engine::World& world) {
  const PopupList names;
  world.RegisterTemplate(names.Popup_LoadingTutorial, Curtain);
  world.RegisterTemplate(names.Popup_MissionGuid, MissionGuid);
  world.RegisterTemplate(names.Popup_RemainMovePlus, MovePlus);
  world.RegisterTemplate(names.Popup_MoveWarring, MoveWarring);
  world.RegisterTemplate(names.Popup_Shuffle, Shuffle);
  // A template takes only the object, so small lambdas supply the term that tells the three combos
  // apart.
  world.RegisterTemplate(names.Popup_Combo_Nice, [](engine::GameObject& o) { Combo(o, "Play_ComboNice"); });
  world.RegisterTemplate(names.Popup_Combo_Perfect, [](engine::GameObject& o) { Combo(o, "Play_ComboPerfect"); });
  world.RegisterTemplate(names.Popup_Combo_Fantastic, [](engine::GameObject& o) { Combo(o, "Play_ComboFantastic"); });
  world.RegisterTemplate(names.GetCoin, GetCoin);
  world.RegisterTemplate(kCoinBurst, CoinBurst);
  world.RegisterTemplate(names.Pop_RewardExcption, WaitCover);
  world.RegisterTemplate(names.Popup_NotRewardedAds, NotRewardedAds);
  // The reward settings are loaded once and given to both registrations, so the result popups and
  // the play popups work from the same values.
  const RewardSettings rewards = RewardSettings::Load();
  RegisterResultPopupTemplates(world, rewards);
  RegisterPlayPopupTemplates(world, rewards);
}

}  // namespace game

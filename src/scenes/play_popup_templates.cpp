// The popups of play: the booster use banner, the booster shop popup and the pause popup.

#include <string>

#include "engine/core/world.h"
#include "engine/ui/toggle.h"
#include "foundation/play_layout.h"
#include "scenes/popup_animations.h"
#include "scenes/popup_parts.h"
#include "scenes/result_popup_templates.h"
#include "screens/booster_popups.h"
#include "screens/game_pause_popup.h"
#include "screens/localized_text.h"
#include "screens/popup_list.h"
#include "screens/user_gold.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using ui::kGold;
using ui::Panel;
using ui::Place;
using ui::PopupButton;

// The four boosters' pictures over their shadows, one shown at a time, with the name and the
// explanation beside or below.
void BoosterPictures(engine::GameObject& parent, BoosterShown& shown, const Place& picture) {
  // Both lists grow together, so one index gives a booster's picture and its shadow, in the order
  // of kBoosterPictures. Nothing is hidden here; choosing the one to show is left to the popup.
  for (int i = 0; i < 4; ++i) {
    Place shadowPlace = picture;
    // Four units right and six down from the picture, which is tinted black at 45% to make the
    // shadow.
    shadowPlace.position += Vector2{4.f, -6.f};
    engine::Image& shadow = ui::AddImage(parent, "Shadow" + std::to_string(i), shadowPlace, ui::kBoosterPictures[i],
                                         {0.f, 0.f, 0.f, 0.45f});
    shown.itemShadow.emplace_back(&shadow.gameObject());
    engine::Image& image = ui::AddImage(parent, "Booster" + std::to_string(i), picture, ui::kBoosterPictures[i]);
    shown.itemList.emplace_back(&image.gameObject());
  }
}

// The popup is built before a booster is chosen, so neither label is given a term. What `shown`
// keeps is the LocalizedText on each label's object, not the label itself.
void Terms(engine::GameObject& parent, BoosterShown& shown, const Place& name, const Place& information, int nameSize,
           int informationSize) {
  shown.itemName = ui::AddTermLabel(parent, "Name", name, {}, {.fontSize = nameSize, .color = kGold})
                       .gameObject()
                       .GetComponent<LocalizedText>();
  shown.itemInfomation = ui::AddTermLabel(parent, "Information", information, {}, {.fontSize = informationSize})
                             .gameObject()
                             .GetComponent<LocalizedText>();
}

// While a booster waits for its tap on the board: a band over the top of the screen that takes
// no press, so the board stays free.
void ItemUse(engine::GameObject& popup) {
  ui::PopupRoot(popup, kPopupController);
  UseItemPopup& use = popup.AddComponent<UseItemPopup>();
  // Read when the popup is built, so the band follows the layout in force at that moment.
  const float band = PlayLayout::Current().hudBand;
  engine::GameObject& panel =
      ui::AddImage(popup, "Band", {{0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, band}}, {},
                   {0.07f, 0.1f, 0.2f, 0.96f})
          .gameObject();
  BoosterPictures(panel, use.shown, Place::At({0.f, 0.5f}, {80.f, 10.f}, {104.f, 104.f}));
  // These widths are relative to the band: -200 takes 100 off each side and the shift of 80 moves
  // the rest right, leaving 180 free on the left for the picture and 20 on the right. The heights
  // stack without touching: the name covers 28 to 76 above the middle, the information -20 to 24,
  // and the hint below -68 to -32.
  Terms(panel, use.shown, {{0.f, 0.5f}, {1.f, 0.5f}, {0.5f, 0.5f}, {80.f, 52.f}, {-200.f, 48.f}},
        {{0.f, 0.5f}, {1.f, 0.5f}, {0.5f, 0.5f}, {80.f, 2.f}, {-200.f, 44.f}}, 36, 24);
  ui::AddTermLabel(panel, "Hint", {{0.f, 0.5f}, {1.f, 0.5f}, {0.5f, 0.5f}, {80.f, -50.f}, {-200.f, 36.f}},
                   "Booster_TapBlock", {.fontSize = 24, .color = ui::kCaption});
}

void ItemBuy(engine::GameObject& popup, const RewardSettings& rewards) {
  ui::PopupRoot(popup, kPopupController);
  BuyItemPopup& buy = popup.AddComponent<BuyItemPopup>();
  // The price is copied into the popup when it is built, from the settings held by the registered
  // template.
  buy.itemPrice = rewards.boosterPackPrice;
  ui::Dim(popup);
  engine::GameObject& panel = Panel(popup, {460.f, 500.f}, {0.f, 30.f});
  engine::Text& balance =
      ui::AddLabel(panel, "Balance", Place::At({0.f, 1.f}, {110.f, -34.f}, {120.f, 40.f}), {}, {.fontSize = 26});
  ui::AddImage(panel, "BalanceCoin", Place::At({0.f, 1.f}, {34.f, -34.f}, {34.f, 34.f}), "UI_Coin");
  // The counter sits on the same object as the text it is given, and the popup gets the counter
  // through `Gold`, so both work on one balance label.
  UserGold& label = balance.gameObject().AddComponent<UserGold>();
  label.UserGoldText = &balance;
  buy.Gold = &label;
  // The button has no caption of its own; the cross is a picture laid inside it with a margin of
  // 8.
  engine::GameObject& close = PopupButton(panel, "CloseButton", Place::At({1.f, 1.f}, {-34.f, -34.f}, {52.f, 52.f}), {},
                                          ui::kRedButton, buy, &BuyItemPopup::OffPopupSetting);
  ui::AddImage(close, "X", Place::Fill(8.f), "UI_Close");
  BoosterPictures(panel, buy.shown, Place::At({0.5f, 1.f}, {0.f, -130.f}, {120.f, 120.f}));
  Terms(panel, buy.shown, Place::At({0.5f, 0.5f}, {0.f, 30.f}, {400.f, 50.f}),
        Place::At({0.5f, 0.5f}, {0.f, -20.f}, {400.f, 44.f}), 38, 24);
  ui::AddTermLabel(panel, "Pack", Place::At({0.5f, 0.5f}, {0.f, -62.f}, {400.f, 36.f}), "Buy_Pack",
                   {.fontSize = 24, .color = ui::kCaption});
  // The two buttons share the bottom row of a panel 460 wide. Measured from its middle, this one
  // runs from -195 to 5 and the ad button from 20 to 210, so widening either soon closes the gap
  // of 15.
  engine::GameObject& coins = PopupButton(panel, "BuyButton", Place::At({0.5f, 0.f}, {-95.f, 64.f}, {200.f, 72.f}), {},
                                          ui::kGreenButton, buy, &BuyItemPopup::BuyItem);
  ui::AddImage(coins, "Coin", Place::At({0.5f, 0.5f}, {-50.f, 0.f}, {42.f, 42.f}), "UI_Coin");
  // Kept by the popup because the label is built without a price.
  buy.itemPayGold =
      &ui::AddLabel(coins, "Price", Place::At({0.5f, 0.5f}, {24.f, 0.f}, {110.f, 50.f}), {}, {.fontSize = 34});
  PopupButton(panel, "AdButton", Place::At({0.5f, 0.f}, {115.f, 64.f}, {190.f, 72.f}), "Buy_AdOne",
              {0.85f, 0.45f, 0.15f, 1.f}, buy, &BuyItemPopup::ShowAd);
}

// A switch with its icon: on and off pictures, and the term naming it.
engine::Toggle& SoundSwitch(engine::GameObject& panel, GamePausePopup& pause, const std::string& name, float y,
                            std::string_view term, engine::Handle<engine::Image>& icon) {
  engine::Image& back =
      ui::AddImage(panel, name, Place::At({0.5f, 0.5f}, {0.f, y}, {360.f, 76.f}), {}, {0.16f, 0.22f, 0.38f, 1.f});
  // The row's background is also the press area of the switch, so it has to be a raycast target.
  back.raycastTarget = true;
  engine::Toggle& toggle = back.gameObject().AddComponent<engine::Toggle>();
  // The starting value is set silently and before the listener is added, so building the switch
  // does not reach ChangeToggle.
  toggle.SetIsOnWithoutNotify(true);
  engine::Image& picture =
      ui::AddImage(back.gameObject(), "Icon", Place::At({0.f, 0.5f}, {46.f, 0.f}, {60.f, 60.f}), {});
  picture.preserveAspect = true;
  // Hands the icon back through the caller's handle. No sprite is chosen here, since the on and
  // off pictures belong to the popup.
  icon = &picture;
  // Stretched over the row with 90 free on the left and 10 on the right, so the text starts clear
  // of the icon, which ends at 76.
  ui::AddTermLabel(back.gameObject(), "Label", {{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {40.f, 0.f}, {-100.f, 0.f}},
                   std::string(term), {.fontSize = 30});
  toggle.onValueChanged.AddListener(
      pause, [p = engine::Handle<GamePausePopup>(&pause), t = engine::Handle<engine::Toggle>(&toggle)](bool) {
        if (p && t) p->ChangeToggle(*t);
      });
  return toggle;
}

void GamePause(engine::GameObject& popup) {
  ui::PopupRoot(popup, kPopupController);
  GamePausePopup& pause = popup.AddComponent<GamePausePopup>();
  // Both pairs hold the on picture first and the off picture second; keep that order when
  // replacing them.
  pause.bgmImage = {ui::SpriteOrPlaceholder("UI_MusicOn"), ui::SpriteOrPlaceholder("UI_MusicOff")};
  pause.sfxImage = {ui::SpriteOrPlaceholder("UI_SoundOn"), ui::SpriteOrPlaceholder("UI_SoundOff")};
  ui::Dim(popup);
  engine::GameObject& panel = Panel(popup, {440.f, 520.f}, {0.f, 30.f});
  ui::AddTermLabel(panel, "Title", Place::At({0.5f, 1.f}, {0.f, -56.f}, {400.f, 60.f}), "Pause_Title",
                   {.fontSize = 44, .color = kGold});
  // Each call fills two fields of the popup: the switch through the return value and its icon
  // through the last argument. The rows are 76 high and 90 apart, which leaves 14 between them.
  pause.soundBGM = &SoundSwitch(panel, pause, "MusicSwitch", 110.f, "Pause_Music", pause.soundBGMImage);
  pause.soundSFX = &SoundSwitch(panel, pause, "EffectSwitch", 20.f, "Pause_Effects", pause.soundSFXImage);
  PopupButton(panel, "ResumeButton", Place::At({0.5f, 0.f}, {0.f, 150.f}, {300.f, 68.f}), "Pause_Resume",
              ui::kGreenButton, pause, &GamePausePopup::OffPopupSetting);
  // Map and replay sit side by side under the resume button, each 150 wide with 10 between them.
  PopupButton(panel, "MapButton", Place::At({0.5f, 0.f}, {-80.f, 60.f}, {150.f, 64.f}), "Result_Map", ui::kBlueButton,
              pause, &GamePausePopup::OnClickGoMain);
  PopupButton(panel, "ReplayButton", Place::At({0.5f, 0.f}, {80.f, 60.f}, {150.f, 64.f}), "Result_Replay",
              ui::kBlueButton, pause, &GamePausePopup::OnClickRePlay);
}

}  // namespace

void RegisterPlayPopupTemplates(engine::World& world, const RewardSettings& rewards) {
  const PopupList names;
  world.RegisterTemplate(names.Popup_ItemUse, ItemUse);
  // ItemBuy needs the settings as well as the object, so a lambda supplies them. It holds its own
  // copy, because the template can be built long after the caller's `rewards` is gone; later
  // changes to the caller's settings do not reach the popup.
  world.RegisterTemplate(names.Popup_ItemBuy, [rewards](engine::GameObject& o) { ItemBuy(o, rewards); });
  world.RegisterTemplate(names.Popup_GamePause, GamePause);
}

}  // namespace game

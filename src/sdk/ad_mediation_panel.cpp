// The stand-in's pictures in the window: the full-screen panel of a shown interstitial or
// rewarded ad (a plain card that says it is an advertisement, a countdown and a close button)
// and the strip of a visible banner. Both live in the scene that survives loads, above every
// other canvas, so a scene change during an ad leaves the ad on screen.

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/ad_mediation.h"

namespace sdk {
namespace {

// The ad panel sorts above the banner strip, so an open ad covers a visible banner.
constexpr int kPanelSortingOrder = 32000;
constexpr int kBannerSortingOrder = 31000;
constexpr engine::Vector2 kReferenceScreen{540.f, 960.f};

// Defaults to a 100 by 100 rectangle centred in its parent. When the anchors are spread apart, the
// size is added to the anchored area, so a zero size fills it exactly.
struct Placement {
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 position{};
  engine::Vector2 size{100.f, 100.f};
};

// Makes the canvas root that a picture hangs from. It survives scene loads, so no scene change
// removes it: the caller has to keep a handle and destroy it.
engine::GameObject& MakeRoot(engine::World& world, const char* name, int sortingOrder) {
  engine::GameObject& root = world.CreateObject(name);
  world.DontDestroyOnLoad(root);
  engine::RectTransform::Require(root);
  engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = sortingOrder;
  engine::CanvasScaler& scaler = root.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = kReferenceScreen;
  // Weighs width and height equally when the screen's shape differs from 540 by 960.
  scaler.matchWidthOrHeight = 0.5f;
  return root;
}

engine::GameObject& MakeRect(engine::World& world, const char* name, engine::Transform& parent,
                             const Placement& placement) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  engine::RectTransform& rect = engine::RectTransform::Require(object);
  rect.SetAnchorMin(placement.anchorMin);
  rect.SetAnchorMax(placement.anchorMax);
  rect.SetSizeDelta(placement.size);
  rect.SetAnchoredPosition(placement.position);
  return object;
}

engine::Image& MakeImage(engine::World& world, const char* name, engine::Transform& parent, const Placement& placement,
                         engine::Color color) {
  engine::Image& image = MakeRect(world, name, parent, placement).AddComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Text& MakeText(engine::World& world, const char* name, engine::Transform& parent, const Placement& placement,
                       std::string text, int size, engine::Color color) {
  engine::Text& label = MakeRect(world, name, parent, placement).AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = size;
  label.alignment = engine::TextAnchor::MiddleCenter;
  label.color = color;
  // Labels let the pointer through, so a press on the text of the card or of the close button
  // reaches the button beneath.
  label.raycastTarget = false;
  return label;
}

constexpr engine::Color kInk{0.15f, 0.15f, 0.2f, 1.f};
constexpr engine::Color kPaper{0.96f, 0.95f, 0.9f, 1.f};

}  // namespace

void AdMediation::OpenPanel() {
  // Removes a panel that is still open, so two never overlap.
  ClosePanel();
  engine::World& world = engine::World::Current();
  engine::GameObject& root = MakeRoot(world, "AdMediationPanel", kPanelSortingOrder);
  // The panel takes the pointer; a world without an event system gets one for the panel's life.
  if (!engine::EventSystem::CurrentOrNull()) root.AddComponent<engine::EventSystem>();
  const bool rewarded = showing_ && showing_->format == Format::Rewarded;

  // The shade covers the whole screen, so nothing under the ad can be pressed.
  MakeImage(world, "Shade", root.transform(), {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {0.f, 0.f}},
            {0.f, 0.f, 0.f, 0.85f});
  engine::Image& card = MakeImage(world, "Card", root.transform(), {.size = {440.f, 560.f}}, kPaper);
  // The card is the ad itself: a press on it reports a click and leaves the ad open.
  engine::Button& press = card.gameObject().AddComponent<engine::Button>();
  press.onClick.AddListener(press, [this] { ClickShowingAd(); });
  MakeText(world, "Title", card.transform(), {.position = {0.f, 200.f}, .size = {400.f, 70.f}}, "Advertisement", 40,
           kInk);
  MakeText(world, "Kind", card.transform(), {.position = {0.f, 130.f}, .size = {400.f, 40.f}},
           rewarded ? "Rewarded ad" : "Interstitial ad", 24, kInk);
  MakeText(world, "Note", card.transform(), {.position = {0.f, 50.f}, .size = {400.f, 60.f}},
           "A local stand-in: nothing is sent anywhere.", 18, kInk);
  countdown_ =
      &MakeText(world, "Countdown", card.transform(), {.position = {0.f, -60.f}, .size = {400.f, 90.f}}, "", 30, kInk);

  // Hangs from the root, not from the card, so closing does not count as a click on the ad. The
  // card's lower edge is at -280 and the button's upper edge at -340 + 35 = -305, which leaves a
  // gap of 25.
  engine::Image& closeImage = MakeImage(world, "Close", root.transform(),
                                        {.position = {0.f, -340.f}, .size = {220.f, 70.f}}, {0.3f, 0.3f, 0.35f, 1.f});
  engine::Button& close = closeImage.gameObject().AddComponent<engine::Button>();
  close.onClick.AddListener(close, [this] { CloseShowingAd(); });
  MakeText(world, "Label", closeImage.transform(), {.size = {220.f, 70.f}}, "Close", 28, engine::Color::White());
  panel_ = &root;
  RefreshPanel();
}

void AdMediation::RefreshPanel() {
  engine::Text* countdown = countdown_.Get();
  if (!countdown || !showing_) return;
  // Rounded up, so 4.2 s left reads 5, and 0 comes only when the time has run out.
  const int seconds = static_cast<int>(std::ceil(showing_->secondsLeft));
  if (showing_->format == Format::Rewarded) {
    // Decided by the paid flag, not by the seconds. Advance pays before it refreshes, so the
    // refresh at the end of the countdown already says the reward is earned.
    countdown->text = showing_->rewardPaid ? "Reward earned" : "Reward in " + std::to_string(seconds) + " s";
  } else {
    countdown->text = seconds > 0 ? "Ends in " + std::to_string(seconds) + " s" : "";
  }
}

// Also called with no panel open, by OpenPanel and by ads settled at once; then it only resets the
// handles.
void AdMediation::ClosePanel() {
  if (engine::GameObject* panel = panel_.Get()) panel->world().Destroy(panel);
  panel_.Reset();
  countdown_.Reset();
}

// Makes the strip match the units: it is wanted when at least one banner is both loaded and
// visible, and only in panel mode. All banners share the one strip.
void AdMediation::RefreshBannerStrip() {
  bool visible = false;
  if (behaviour.show == AdMediationBehaviour::Show::Panel) {
    for (const auto& [key, unit] : units_) {
      if (key.first == Format::Banner && unit.bannerVisible && unit.state == UnitState::Ready) visible = true;
    }
  }
  engine::GameObject* strip = bannerStrip_.Get();
  // The strip is already as wanted. Past this line an unwanted strip is sure to exist, so the
  // branch below needs no null check.
  if (visible == (strip != nullptr)) return;
  if (!visible) {
    strip->world().Destroy(strip);
    bannerStrip_.Reset();
    return;
  }
  engine::World& world = engine::World::Current();
  engine::GameObject& root = MakeRoot(world, "AdMediationBanner", kBannerSortingOrder);
  // Anchored to the middle of the top edge. The centre lies 25 below it, half of the height of 50,
  // so the band touches the edge.
  engine::Image& band = MakeImage(
      world, "Banner", root.transform(),
      {.anchorMin = {0.5f, 1.f}, .anchorMax = {0.5f, 1.f}, .position = {0.f, -25.f}, .size = {320.f, 50.f}}, kPaper);
  // Presses pass through the band to whatever lies beneath.
  band.raycastTarget = false;
  MakeText(world, "Label", band.transform(), {.size = {320.f, 50.f}}, "Advertisement", 20, kInk);
  bannerStrip_ = &root;
}

}  // namespace sdk

#pragma once
// The pieces the popup templates are built from: the root that fills the host and carries the
// popup's animator, a framed panel, a full-screen dim that takes every press, and a button that
// runs an operation of its popup while the popup lives. Sizes are canvas units of the 540 x 960
// layout.

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "scenes/ui_build.h"

namespace game::ui {

inline constexpr engine::Color kDim{0.f, 0.f, 0.f, 0.55f};
inline constexpr engine::Color kPanel{0.11f, 0.16f, 0.3f, 0.96f};
inline constexpr engine::Color kPanelEdge{0.98f, 0.8f, 0.25f, 1.f};
inline constexpr engine::Color kGold{1.f, 0.85f, 0.3f, 1.f};
inline constexpr engine::Color kGreenButton{0.2f, 0.62f, 0.3f, 1.f};
inline constexpr engine::Color kBlueButton{0.2f, 0.42f, 0.8f, 1.f};
inline constexpr engine::Color kRedButton{0.55f, 0.25f, 0.25f, 1.f};
inline constexpr engine::Color kCaption{0.85f, 0.9f, 1.f, 1.f};
// The four boosters' pictures: hammer, cross, bomb, colour.
inline constexpr const char* kBoosterPictures[] = {"UI_Booster_Hammer", "UI_Booster_Cross", "UI_Booster_Bomb",
                                                   "UI_Booster_Color"};

// A popup's root fills its parent (the host or the canvas); the canvas group comes first so that
// the animator's alpha fades the whole popup.
void PopupRoot(engine::GameObject& popup, std::string_view controller);

// A framed panel in the middle of the screen; returns the frame, the parent of what goes on it.
engine::GameObject& Panel(engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position = {});

// A dark cover over the whole screen that takes every press, so nothing underneath is touched.
engine::Image& Dim(engine::GameObject& popup);

// A button: an image that takes presses, with a term as its label (none for an empty term).
engine::Button& LabelledButton(engine::GameObject& parent, std::string name, const Place& place, std::string_view term,
                               engine::Color color, std::string_view sprite = {});

// A button that runs `press` on `popup` while the popup lives.
template <class Popup>
engine::GameObject& PopupButton(engine::GameObject& parent, std::string name, const Place& place, std::string_view term,
                                engine::Color color, Popup& popup, void (Popup::*press)()) {
  engine::Button& button = LabelledButton(parent, std::move(name), place, term, color);
  button.onClick.AddListener(popup, [owner = engine::Handle<Popup>(&popup), press] {
    if (Popup* p = owner.Get()) (p->*press)();
  });
  return button.gameObject();
}

}  // namespace game::ui

#pragma once
// The shade over the screen's notch strip: dark while a popup asks for it or while the in-stage
// tutorial's overlay is up, clear otherwise, so the strip matches what lies under the popups.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"

namespace game {

class NotchHighlight : public engine::Component {
 public:
  static constexpr float kShadeAlpha = 191.f / 255.f;

  engine::Handle<engine::Image> image;
  // The shade works only with these set, as they belong to the tutorial it matches.
  engine::Handle<engine::Image> tutoBackground;
  engine::Handle<engine::GameObject> tutoObj;
  bool isPopupActive = false;

  void SetPopupActive(bool active) { isPopupActive = active; }

  void Update() override;
};

}  // namespace game

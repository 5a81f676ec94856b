#pragma once
// Base of everything an interface draws (images, texts): a colour that tweens can fade, whether
// the pointer can hit it, and the tint a selectable's transition puts over the colour.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tintable.h"

namespace engine {

class RectTransform;

class Graphic : public Component, public Tintable {
 public:
  Color color = Color::White();
  // Whether the event system's pointer can hit this graphic.
  bool raycastTarget = true;

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

  // Multiplied into the colour when drawn; set by a selectable's colour transition.
  Color TransitionTint() const { return transitionTint_; }
  void SetTransitionTint(Color tint) { transitionTint_ = tint; }

  RectTransform& rectTransform() const;

  void Awake() override;

 private:
  Color transitionTint_ = Color::White();
};

}  // namespace engine

/*
 * Update sets only the shade's alpha, about 0.75 when dark, and waits for all three handles.
 */
#include "screens/notch_highlight.h"

namespace game {

void NotchHighlight::Update() {
  engine::Image* shade = image.Get();
  const engine::GameObject* overlay = tutoObj.Get();
  if (!shade || !tutoBackground || !overlay) return;
  const bool dark = isPopupActive || overlay->ActiveInHierarchy();
  shade->color.a = dark ? kShadeAlpha : 0.f;
}

}  // namespace game

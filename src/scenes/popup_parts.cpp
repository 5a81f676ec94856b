/*
 * Turns bare objects into popup parts by adding components and child images. PopupRoot prepares
 * the popup object itself, and the other helpers hang children beneath a given parent and return a
 * reference, so the caller can add to the part or wire it up.
 */
#include "scenes/popup_parts.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace game::ui {

void PopupRoot(engine::GameObject& popup, std::string_view controller) {
  engine::RectTransform& rect = engine::RectTransform::Require(popup);
  rect.SetAnchorMin({0.f, 0.f});
  rect.SetAnchorMax({1.f, 1.f});
  rect.SetSizeDelta({0.f, 0.f});
  rect.SetAnchoredPosition({0.f, 0.f});
  popup.AddComponent<engine::CanvasGroup>();
  popup.AddComponent<engine::Animator>(std::string(controller));
}

engine::GameObject& Panel(engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position) {
  // The frame is 8 units larger than asked and the fill is inset by 4 on each side, so the inner
  // area keeps the asked size: 460 x 110 gives a 468 x 118 frame.
  engine::Image& edge =
      AddImage(parent, "Frame", Place::At({0.5f, 0.5f}, position, size + engine::Vector2{8.f, 8.f}), {}, kPanelEdge);
  AddImage(edge.gameObject(), "Panel", Place::Fill(4.f), {}, kPanel);
  return edge.gameObject();
}

engine::Image& Dim(engine::GameObject& popup) {
  engine::Image& dim = AddImage(popup, "Dim", Place::Fill(), {}, kDim);
  dim.raycastTarget = true;
  return dim;
}

engine::Button& LabelledButton(engine::GameObject& parent, std::string name, const Place& place, std::string_view term,
                               engine::Color color, std::string_view sprite) {
  engine::Image& image = AddImage(parent, std::move(name), place, sprite, color);
  image.raycastTarget = true;
  engine::Button& button = image.gameObject().AddComponent<engine::Button>();
  if (!term.empty()) AddTermLabel(image.gameObject(), "Label", Place::Fill(6.f), std::string(term), {.fontSize = 28});
  return button;
}

}  // namespace game::ui

/*
 * Builds interface objects in layers: a canvas first, then rectangles under a parent, then an
 * image or text component on such a rectangle. AddImage and AddLabel both go through Rect, which
 * hands the Place to one SetLayout call, and AddTermLabel is AddLabel with a LocalizedText added.
 * The functions keep no state of their own and return references to what they created, so a caller
 * can adjust the result further.
 */
#include "scenes/ui_build.h"

#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/outline.h"
#include "foundation/play_layout.h"
#include "screens/localized_text.h"

namespace game::ui {

Place Place::At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

Place Place::Fill(float inset) {
  // With the anchors on opposite corners the size is an offset from the parent's size: an inset of
  // 10 gives -20 each way, which the centred pivot splits into 10 on every side.
  return {{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {-2.f * inset, -2.f * inset}};
}

engine::GameObject& AddScreenCanvas(engine::World& world) {
  const PlayLayout& layout = PlayLayout::Current();
  world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
  engine::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {layout.canvasWidth, layout.canvasHeight};
  scaler.screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  return canvas;
}

engine::SpritePtr SpriteOrPlaceholder(std::string_view name) {
  if (engine::SpritePtr sprite = engine::SpriteLibrary::Get(name)) return sprite;
  // Each miss makes a new sprite holding just the name, so two calls with the same unknown name do
  // not share one.
  return std::make_shared<engine::Sprite>(engine::Sprite{.name = std::string(name)});
}

engine::GameObject& Rect(engine::GameObject& parent, std::string name, const Place& place) {
  engine::GameObject& object = parent.world().CreateObject(std::move(name), &parent.transform());
  // One layout against the parent's rectangle, which working out climbs to the canvas.
  engine::RectTransform::Require(object).SetLayout(place.anchorMin, place.anchorMax, place.pivot, place.size,
                                                   place.position);
  return object;
}

engine::Image& AddImage(engine::GameObject& parent, std::string name, const Place& place, std::string_view sprite,
                        engine::Color color) {
  engine::Image& image = Rect(parent, std::move(name), place).AddComponent<engine::Image>();
  // The name is tested here because SpriteOrPlaceholder never returns null and would give a plain
  // rectangle the placeholder picture.
  if (!sprite.empty()) image.sprite = SpriteOrPlaceholder(sprite);
  image.color = color;
  // Presses pass through to what lies underneath; a caller that wants the image to take them has
  // to switch this back on.
  image.raycastTarget = false;
  return image;
}

engine::Text& AddLabel(engine::GameObject& parent, std::string name, const Place& place, std::string text,
                       const LabelStyle& style) {
  engine::GameObject& object = Rect(parent, std::move(name), place);
  engine::Text& label = object.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = style.fontSize;
  label.alignment = style.alignment;
  label.color = style.color;
  label.raycastTarget = false;
  // The size given is the largest; a longer text (another language) shrinks to fit.
  label.resizeTextForBestFit = true;
  label.resizeTextMaxSize = style.fontSize;
  // Half the given size, but not under 8: a 28 label may shrink to 14, a 12 label to 8. Font sizes
  // from 8 up keep this minimum at or below the maximum.
  label.resizeTextMinSize = std::max(8, style.fontSize / 2);
  if (style.outline) {
    auto& rim = object.AddComponent<engine::Outline>();
    rim.effectColor = {0.f, 0.f, 0.f, 0.6f};
    rim.effectDistance = {1.5f, -1.5f};
  }
  return label;
}

engine::Text& AddTermLabel(engine::GameObject& parent, std::string name, const Place& place, std::string term,
                           const LabelStyle& style) {
  engine::Text& label = AddLabel(parent, std::move(name), place, {}, style);
  label.gameObject().AddComponent<LocalizedText>(std::move(term));
  return label;
}

}  // namespace game::ui

#pragma once
// Small helpers for building interface objects in scene builders and templates: a rectangle
// placed by anchors, an image, a label. Positions are canvas units of the 540 x 960 layout.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/text_anchor.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
class World;
}

namespace game::ui {

// Where a rectangle sits in its parent: one anchor point (min = max) with the pivot on it, or
// stretched between two anchors with offsets.
struct Place {
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 pivot{0.5f, 0.5f};
  engine::Vector2 position{};  // anchored position
  engine::Vector2 size{100.f, 100.f};

  // Anchored at a point of the parent (0..1 each way), centred on it.
  static Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
  // Filling the parent, inset by `inset` on every side.
  static Place Fill(float inset = 0.f);
};

// The event system and a canvas of the play layout's reference size over the whole screen; the
// whole layout stays on screen whatever the window's shape.
engine::GameObject& AddScreenCanvas(engine::World& world);

// The library's sprite of that name; an unknown name gets a sprite of its own that the backend
// draws as the placeholder, so a missing picture shows instead of vanishing.
engine::SpritePtr SpriteOrPlaceholder(std::string_view name);

engine::GameObject& Rect(engine::GameObject& parent, std::string name, const Place& place);
// An image with a sprite of the library (by name), or a plain rectangle without one.
engine::Image& AddImage(engine::GameObject& parent, std::string name, const Place& place, std::string_view sprite,
                        engine::Color color = engine::Color::White());
struct LabelStyle {
  int fontSize = 28;
  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
  engine::Color color = engine::Color::White();
  // A dark rim, for labels over the board rather than on a panel of their own.
  bool outline = false;
};
engine::Text& AddLabel(engine::GameObject& parent, std::string name, const Place& place, std::string text,
                       const LabelStyle& style = {});
// A label that shows a term of the localisation tables.
engine::Text& AddTermLabel(engine::GameObject& parent, std::string name, const Place& place, std::string term,
                           const LabelStyle& style = {});

}  // namespace game::ui

#pragma once
// The scene as the backend draws it, built once per frame: the main camera's view, the sprite
// masks, and every active, enabled renderer of the loaded scenes in drawing order (sorting
// layer, then order in layer, then creation order), each with its world transform, colour and
// resolved mask state. The SDL backend draws exactly this list; headless tests inspect it.
//
// The pointers in a list are valid only until objects are destroyed (the end of the frame):
// build, draw and drop it in the same frame.

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

class World;
class SpriteMask;
class LineRenderer;
class TextMesh;
class ParticleSystem;

struct DrawTransform {
  Vector3 position;
  float rotation = 0.f;  // degrees about the view axis
  Vector3 scale = Vector3::One();
};

struct DrawView {
  Vector3 position;  // the camera's
  float orthographicSize = 5.f;
  float aspect = 1.f;
  Rect pixelRect;  // viewport on the screen, pixels, origin bottom left
  Color background = Color::Black();
};

struct DrawMask {
  const SpriteMask* mask = nullptr;
  DrawTransform transform;
};

struct DrawItem {
  DrawKind kind = DrawKind::Sprite;
  const Renderer* renderer = nullptr;
  int sortingLayer = 0;  // place in SortingLayers
  int sortingOrder = 0;
  DrawTransform transform;
  Color color = Color::White();
  Vector2 size;  // sprites: the drawn size at scale 1; other kinds: zero
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  std::vector<std::size_t> masks;  // indices into DrawList::masks that clip this item

  // Visible only inside masks, and none covers its sorting: nothing of it shows.
  bool IsHiddenByMasks() const { return maskInteraction == SpriteMaskInteraction::VisibleInsideMask && masks.empty(); }
  // The renderer as its kind, or nullptr for another kind.
  const SpriteRenderer* AsSprite() const;
  const LineRenderer* AsLine() const;
  const TextMesh* AsText() const;
  const ParticleSystem* AsParticles() const;
};

struct DrawList {
  bool hasCamera = false;
  DrawView view;
  std::vector<DrawMask> masks;
  std::vector<DrawItem> items;

  static DrawList Build(const World& world);
};

}  // namespace engine

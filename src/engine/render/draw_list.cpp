/*
 * Takes a snapshot of the world for drawing. Build reads the main camera, then collects the
 * enabled masks, then turns each enabled renderer into an item and sorts the items. Masks come
 * first because items refer to them by index. The As functions give an item's renderer back as its
 * concrete type, and Build itself uses AsSprite to get sizes.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/text_mesh.h"

namespace engine {
namespace {

// Only the z angle is kept, as drawing turns things about the view axis alone.
DrawTransform WorldTransformOf(const Transform& t) {
  return DrawTransform{t.Position(), t.EulerAngles().z, t.LossyScale()};
}

// The cast is unchecked, so a renderer's Kind() must match its real class.
template <class T>
const T* As(const DrawItem& item, DrawKind kind) {
  return item.kind == kind ? static_cast<const T*>(item.renderer) : nullptr;
}

}  // namespace

const SpriteRenderer* DrawItem::AsSprite() const {
  return As<SpriteRenderer>(*this, DrawKind::Sprite);
}
const LineRenderer* DrawItem::AsLine() const {
  return As<LineRenderer>(*this, DrawKind::Line);
}
const TextMesh* DrawItem::AsText() const {
  return As<TextMesh>(*this, DrawKind::Text);
}
const ParticleSystem* DrawItem::AsParticles() const {
  return As<ParticleSystem>(*this, DrawKind::Particles);
}

DrawList DrawList::Build(const World& world) {
  DrawList list;
  // Without a camera the view keeps its defaults and hasCamera stays false, but masks and items
  // are still collected.
  if (const Camera* camera = Camera::Main()) {
    list.hasCamera = true;
    list.view = DrawView{camera->transform().Position(), camera->orthographicSize, camera->Aspect(),
                         camera->PixelRect(), camera->backgroundColor};
  }
  for (const SpriteMask* mask : world.FindObjectsOfType<SpriteMask>()) {
    // Disabled masks are left out, so an item's mask indices count places in this list, not in the
    // world.
    if (mask->Enabled()) list.masks.push_back(DrawMask{mask, WorldTransformOf(mask->transform())});
  }
  // Creation order comes first from the registry; the stable sort keeps it among equals.
  for (const Renderer* renderer : world.FindObjectsOfType<Renderer>()) {
    if (!renderer->Enabled()) continue;
    DrawItem item;
    item.kind = renderer->Kind();
    item.renderer = renderer;
    item.sortingLayer = renderer->SortingLayerRank();
    item.sortingOrder = renderer->sortingOrder;
    item.transform = WorldTransformOf(renderer->transform());
    item.color = renderer->DrawColor();
    item.maskInteraction = renderer->maskInteraction;
    // Works only after kind and renderer are set above.
    if (const SpriteRenderer* sprite = item.AsSprite()) item.size = sprite->DrawSize();
    // Items that ignore masks skip the search and keep an empty mask list.
    if (item.maskInteraction != SpriteMaskInteraction::None) {
      for (std::size_t i = 0; i < list.masks.size(); ++i) {
        if (list.masks[i].mask->Affects(item.sortingLayer, item.sortingOrder)) item.masks.push_back(i);
      }
    }
    list.items.push_back(std::move(item));
  }
  // Layer outweighs order: (0, 5) is drawn before (1, 0). Sorting moves only items, so their mask
  // indices stay valid.
  std::stable_sort(list.items.begin(), list.items.end(), [](const DrawItem& a, const DrawItem& b) {
    return std::tie(a.sortingLayer, a.sortingOrder) < std::tie(b.sortingLayer, b.sortingOrder);
  });
  return list;
}

}  // namespace engine

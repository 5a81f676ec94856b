#pragma once
// How the board's templates are put together: a sprite clipped to the board's window, and a
// block of one class with its sprite and its one-cell collider. Each block and big-object class
// builds its own template with these; the kind table names the builder of every kind.

#include "engine/core/game_object.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

namespace game {

// Builds a template onto a fresh object.
using TemplateBuilder = void (*)(engine::GameObject&);

inline constexpr float kBoardCell = 0.8f;

inline engine::SpriteRenderer& AddBoardSprite(engine::GameObject& obj, const char* spriteName, int order = 0) {
  auto& renderer = obj.AddComponent<engine::SpriteRenderer>();
  // Most templates start without a picture; the library has none for an empty name.
  if (*spriteName) renderer.sprite = engine::SpriteLibrary::Get(spriteName);
  renderer.sortingOrder = order;
  renderer.maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  return renderer;
}

template <class BlockClass>
BlockClass& BuildBlockTemplate(engine::GameObject& obj) {
  AddBoardSprite(obj, "");
  auto& collider = obj.AddComponent<engine::BoxCollider2D>();
  collider.size = {kBoardCell, kBoardCell};
  auto& block = obj.AddComponent<BlockClass>();
  block.collider = &collider;
  return block;
}

// The builder of a template that is just a block of that class.
template <class BlockClass>
void BuildPlainBlockTemplate(engine::GameObject& obj) {
  BuildBlockTemplate<BlockClass>(obj);
}

}  // namespace game

#pragma once
// Draws one sprite at its object's transform, tinted and optionally flipped.

#include "engine/core/tintable.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer, public Tintable {
 public:
  SpritePtr sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  // Drawn size in scene units at scale 1; zero means the sprite's own size.
  Vector2 size{};

  Vector2 DrawSize() const;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  DrawKind Kind() const override { return DrawKind::Sprite; }
  Color DrawColor() const override { return color; }
};

}  // namespace engine

#pragma once
// Text drawn in the scene (not on a canvas): the time-bomb counters and floating scores on the
// board. `characterSize` scales the font's glyphs into scene units; `anchor` says which point of
// the text block sits at the object's position, `alignment` how lines line up with each other.

#include <string>

#include "engine/core/tintable.h"
#include "engine/render/renderer.h"
#include "engine/render/text_anchor.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer, public Tintable {
 public:
  std::string text;
  float characterSize = 1.f;
  int fontSize = 0;  // 0: the font's own size
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  Color color = Color::White();

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  DrawKind Kind() const override { return DrawKind::Text; }
  Color DrawColor() const override { return color; }
};

}  // namespace engine

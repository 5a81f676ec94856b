#pragma once
// Lifts the renderers of a board piece that is not a block (a barricade, a tunnel mark, an
// effect) above the tutorial's dark cover and out of the board's mask, and puts them back. Any
// renderer: an effect's particles and lines are lifted with its sprites.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/renderer.h"

namespace game {

class Highlight : public engine::Component {
 public:
  // Set by the piece's template; left empty, the first Init takes every renderer of the object
  // and its children.
  std::vector<engine::Handle<engine::Renderer>> targetRenderers;
  // How far above its own order a lifted renderer sorts, besides the lift of 1000.
  int depth = 10;

  // Remembers each renderer's order and mask interaction, once: later calls keep the first.
  void Init();
  // On: order = depth + remembered + 1000, drawn outside the mask. Off: exactly what Init saw,
  // so switching on and off any number of times leaves the piece as it was.
  void SetHighlight(bool on);

  const std::vector<int>& CorrectList() const { return correctList; }

 private:
  std::vector<int> correctList;
  std::vector<engine::SpriteMaskInteraction> maskList;
};

}  // namespace game

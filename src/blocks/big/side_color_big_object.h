#pragma once
// A coloured big side object (2 x 2): a group popped beside it takes its part of the group's
// colour, an explosion takes any part, one part per blast; it leaves the board with its last part.

#include <vector>

#include "blocks/big/big_object.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

struct RendererSortingGroup {
  engine::SpriteRenderer* renderer = nullptr;
  int sortingValue = 0;
};

class SideColorBigObject : public BigObject {
 public:
  // The colours a colourless object's first five parts take, in order.
  static constexpr EColor kPartColours[] = {EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE};

  // Set on the template: the object's own renderer and the parts sorted over it.
  engine::SpriteRenderer* renderers = nullptr;
  std::vector<RendererSortingGroup> renderersGroup;
  engine::Animator* animator = nullptr;

  static void BuildTemplate(engine::GameObject& obj);

  void Setting(EColor color, CellPosition matrix, CellPosition _size) override;
  void SidePop(EColor color, EDirection direction, CellPosition matrix) override;
  void BombPop(CellPosition matrix) override;
  void Damaged() override;
  void SetHighlight(bool value) override;
  void Clear() override;
  void Update() override;
  // The top-left cell from the registered parts' cells; it stays (100, 100) while none is known.
  void SerchMyLeftTop();

 private:
  void TakePart(BigObjectSub& part);

  bool isSorting = false;
};

}  // namespace game

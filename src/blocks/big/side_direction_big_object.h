#pragma once
// A direction big object (2 x 2): each part faces one side of one cell and goes to a group popped
// on that side; an explosion takes every part of the cell it hits. Emptied, it becomes a rainbow
// box that the obstacle phase opens into a double rainbow.

#include "blocks/big/big_object.h"
#include "engine/core/game_object.h"

namespace game {

class SideDirectionBigObject : public BigObject {
 public:
  static void BuildTemplate(engine::GameObject& obj);

  void Setting(EColor color, CellPosition matrix, CellPosition _size) override;
  void SidePop(EColor color, EDirection direction, CellPosition matrix) override;
  void BombPop(CellPosition matrix) override;
  void Damaged() override;
  void Clear() override;
};

}  // namespace game

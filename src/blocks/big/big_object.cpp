#include "blocks/big/big_object.h"

#include "blocks/block_template.h"

namespace game {

void BigObject::BuildTemplate(engine::GameObject& obj, const char* spriteName) {
  AddBoardSprite(obj, spriteName);
  obj.AddComponent<BigObject>();
}

void BigObject::Setting(EColor /*color*/, CellPosition matrix, CellPosition _size) {
  size = _size;
  leftTopPosition = matrix;
  isDamaged.clear();
  for (int i = 0; i < size.x; ++i) {
    for (int j = 0; j < size.y; ++j) isDamaged[matrix + CellPosition{i, j}] = false;
  }
  IsEndAnim = true;
}

void BigObject::EndBomb() {
  for (auto& [cell, damaged] : isDamaged) damaged = false;
  isDamagedOnce = false;
}

}  // namespace game

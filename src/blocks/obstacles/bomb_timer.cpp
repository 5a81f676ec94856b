/*
 * Keeps a number label parented to its bomb and sorts it by the row of the cell that bomb stands
 * on.
 */
#include "blocks/obstacles/bomb_timer.h"

#include <string>

#include "blocks/game_block.h"
#include "board/game_tile.h"

namespace game {

void BombTimer::Init(engine::GameObject* obj) {
  BombObj = obj;
  if (obj) transform().SetParent(&obj->transform(), false);
}

void BombTimer::SetTurn(int turn) {
  Turn = turn;
  if (TurnText) TurnText->text = std::to_string(Turn);
}

void BombTimer::SetSortingOrder(int order) {
  if (TurnText) TurnText->sortingOrder = order;
}

void BombTimer::SetHighlight(bool value) {
  engine::Transform* parent = transform().Parent();
  // The bomb is reached through the parent transform, so a label without a parent keeps its order.
  const GameBlock* bomb = parent ? parent->gameObject().GetComponent<GameBlock>() : nullptr;
  const GameTile* cell = bomb ? bomb->Tile() : nullptr;
  if (!cell) return;
  // On row 2 this gives 821 - 60 = 761, or 1761 when lit.
  SetSortingOrder((value ? 1821 : 821) - 30 * cell->Matrix().y);
}

}  // namespace game

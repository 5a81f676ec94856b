#include "blocks/obstacles/bomb_timer.h"

#include <string>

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

}  // namespace game

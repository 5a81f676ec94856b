#pragma once
// The turn-count label a time bomb carries as a child: it shows the turns left, and follows its
// bomb into and out of the spotlight.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/text_mesh.h"

namespace game {

class BombTimer : public engine::Component {
 public:
  // Set on the label template.
  engine::TextMesh* TurnText = nullptr;

  void Init(engine::GameObject* obj);
  void SetTurn(int turn);
  void SetSortingOrder(int order);
  // Above the board's mask on the spotlight (1821 - 30 x row), else just above the bombs of its
  // row (821 - 30 x row); row of its bomb's cell.
  void SetHighlight(bool value);
  void Clear() {}

  int Turn = 0;
  engine::Handle<engine::GameObject> BombObj;
};

}  // namespace game

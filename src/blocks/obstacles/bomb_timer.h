#pragma once
// The turn-count label a time bomb carries as a child: it shows the turns left.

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
  void Clear() {}

  int Turn = 0;
  engine::Handle<engine::GameObject> BombObj;
};

}  // namespace game

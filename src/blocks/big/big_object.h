#pragma once
// An object that covers a rectangle of cells. Each covered cell holds a part block of the
// object's kind; pops reach the object through its parts and the board.

#include <map>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "foundation/cell_position.h"
#include "foundation/e_color.h"
#include "foundation/e_direction.h"
#include "foundation/eid.h"

namespace game {

class BigObject : public engine::Component {
 public:
  // The template of a plain big object: its one sprite over the footprint.
  static void BuildTemplate(engine::GameObject& obj, const char* spriteName);

  virtual void Setting(EColor color, CellPosition matrix, CellPosition _size);
  virtual void SidePop(EColor /*color*/, EDirection /*direction*/, CellPosition /*matrix*/) {}
  virtual void BombPop(CellPosition /*matrix*/) {}
  virtual void Damaged() {}
  virtual void SetHighlight(bool /*value*/) {}
  virtual void Clear() {}
  // The end of a blast: every covered cell may be hit again.
  void EndBomb();

  CellPosition Size() const { return size; }
  CellPosition LeftTopPosition() const { return leftTopPosition; }

  bool IsEndAnim = false;
  // The tablet and the gear leave it at 0.
  EID ID = EID::NORMAL;
  bool isClear = false;

 protected:
  CellPosition size{2, 2};
  CellPosition leftTopPosition;
  int hp = 1;
  std::map<CellPosition, bool> isDamaged;
  bool isDamagedOnce = false;
};

}  // namespace game

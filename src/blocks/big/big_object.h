#pragma once
// An object that covers a rectangle of cells. Each covered cell holds a part block of the
// object's kind; pops reach the object through its parts and the board, and the object loses
// its visible parts, counts its missions and leaves the board in its own way.

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "foundation/cell_position.h"
#include "foundation/e_color.h"
#include "foundation/e_direction.h"
#include "foundation/eid.h"

namespace game {

class BigObjectSub;

class BigObject : public engine::Component {
 public:
  // Set on the template: the visible parts, in the order they are taken.
  std::vector<BigObjectSub*> subParts;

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
  int ActivePartCount() const;

  bool IsEndAnim = false;
  // The tablet and the gear leave it at 0.
  EID ID = EID::NORMAL;
  bool isClear = false;

 protected:
  // The first active part, of that colour unless NONE is asked; nullptr when there is none.
  BigObjectSub* FirstActivePart(EColor color = EColor::NONE) const;
  // Its effect at a world position.
  static void ShowParticle(EID id, EColor color, int hp, engine::Vector3 at);
  // The board's sorting of a big object's sprite: by its top-left row.
  int RowOrder() const { return 820 - 30 * leftTopPosition.y; }

  CellPosition size{2, 2};
  CellPosition leftTopPosition;
  int hp = 1;
  std::map<CellPosition, bool> isDamaged;
  bool isDamagedOnce = false;
};

// A visible part of a big object's template at footprint cell `matrix`, showing `spriteName`.
BigObjectSub& AddBigObjectPart(engine::GameObject& object, CellPosition matrix, const char* spriteName);

}  // namespace game

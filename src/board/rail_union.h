#pragma once
// One rail chain: its pieces in the order blocks travel, whether it closes on itself, and how
// many steps it makes per move.

#include <vector>

#include "engine/core/handle.h"

namespace game {

class Rail;

class RailUnion {
 public:
  void Setting(int _order) { order = _order; }
  void AddRail(Rail* rail);
  // Links every piece to its neighbours in the chain and puts the pieces in travel order: from
  // the head for an open chain, right column first and top row first for a circle. The pieces
  // the walk from the head does not reach (a second head's part) are left out and returned,
  // so that they can make a chain of their own.
  std::vector<Rail*> ConnectRail();
  // One step: every block on the chain moves on one piece; on an open chain the blocks of the
  // last piece hop back to the head.
  void Moving() const;

  int Power() const { return power; }
  int Order() const { return order; }
  bool IsCircle() const { return isCircle; }
  std::vector<Rail*> Rails() const;

 private:
  std::vector<engine::Handle<Rail>> rails;
  int power = 1;
  int order = -1;
  bool isRemove = false;
  bool isCircle = true;
};

}  // namespace game

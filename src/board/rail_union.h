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
  // Links every piece to its neighbours in the chain and puts the pieces in travel order.
  void ConnectRail();

  int Power() const { return power; }
  int Order() const { return order; }
  bool IsCircle() const { return isCircle; }
  std::vector<Rail*> Rails() const;

 private:
  std::vector<engine::Handle<Rail>> rails;
  int power = 1;
  int order = -1;
  bool isCircle = true;
};

}  // namespace game

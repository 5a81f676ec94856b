#pragma once
// One mission of a stage: the kind and colour to collect and how many are still missing.
// Lists hold missions by shared pointer and compare them by identity.

#include <memory>

namespace game {

class MissionKind {
 public:
  MissionKind() = default;
  MissionKind(int id, int color, int count) : ID(id), color(color), count(count) {}

  int ID = 0;     // EID value
  int color = 0;  // EColor value
  int count = 0;
};

using MissionKindPtr = std::shared_ptr<MissionKind>;

}  // namespace game

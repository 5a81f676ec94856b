#pragma once
// A block to create: kind, colour, hit points and extra value. Spawn tables, special-tile
// drop tables and gift boxes hold these by shared pointer, and tables key them by identity.

#include <memory>

namespace game {

class BlockInfo {
 public:
  BlockInfo() = default;
  BlockInfo(int id, int color, int hp, int etc) : ID(id), color(color), HP(hp), ETC(etc) {}

  int ID = 0;     // EID value
  int color = 0;  // EColor value
  int HP = 0;
  int ETC = 0;
};

using BlockInfoPtr = std::shared_ptr<BlockInfo>;

}  // namespace game

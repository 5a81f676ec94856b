#pragma once
// The rule record of a block kind: its layer, whether it moves and lets others move, and
// which pops damage it. The shared records come from the "BlockData" table; every block
// keeps a copy of its own, and play changes only that copy.

#include "foundation/e_depth.h"

namespace game {

struct BlockMoveProperty {
  bool Swap = false;
  bool Drop = false;
  bool AnotherDrop = false;
  bool AnotherSwap = false;
};

struct BlockPopProperty {
  bool SidePop = false;
  bool SideBombPop = false;
  bool ColorPop = false;
  bool BombPop = false;
  bool Break = false;
  bool AnotherPop = false;
  bool SideColorPop = false;
  bool AntiBomb = false;
};

class BlockProperty {
 public:
  // Depth 0 is no layer at all: a fresh record sits nowhere until it is filled.
  EDepth depth = static_cast<EDepth>(0);
  BlockMoveProperty moveProperty;
  BlockPopProperty popProperty;

  // Every flag off, the layer kept: a block taken from the pool before its kind is known.
  void ClearFlags() {
    moveProperty = {};
    popProperty = {};
  }

  // The rules of a kind without a record (plain and special blocks): on the NORMAL layer,
  // falling and swapping, hit by every pop aimed at its cell.
  static BlockProperty PlainBlockDefaults() {
    BlockProperty p;
    p.depth = EDepth::NORMAL;
    p.moveProperty = {.Swap = true, .Drop = true, .AnotherDrop = true, .AnotherSwap = true};
    p.popProperty = {.SidePop = false,
                     .SideBombPop = false,
                     .ColorPop = true,
                     .BombPop = true,
                     .Break = true,
                     .AnotherPop = true,
                     .SideColorPop = false,
                     .AntiBomb = false};
    return p;
  }
};

}  // namespace game

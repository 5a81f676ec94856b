#pragma once
// What the registry's tests may see and set of its private state.

#include <cstddef>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/tile_manager.h"

namespace game {

class BlockManagerTestAccess {
 public:
  // Puts the registry in the middle of a blast, as a test play stopped at the wrong moment leaves it.
  static void InterruptMidRainbow(BlockManager& registry, GameBlock* tapped) {
    registry.combineMoveCount = 2;
    registry.touchBlock = tapped;
    registry.popBlocks = {tapped};
    registry.IsSwapAble = true;
    registry.rainbowsNextPop = true;
    registry.isRainbowCoroutine = true;
  }
  static std::size_t PopBlockCount(const BlockManager& registry) { return registry.popBlocks.size(); }
  // The pair table: the combination of two specials by the sum of their values, NONE without a row.
  static ECombine PairCombine(const BlockManager& registry, int key) {
    const auto it = registry.combines.find(key);
    return it == registry.combines.end() ? ECombine::NONE : it->second;
  }
  static ECombine LastCombine(const BlockManager& registry) { return registry.combine; }
  // Forgets the groups of the last search, so that only groups gathered next are listed.
  static void ClearPopList(BlockManager& registry) { registry.popList.clear(); }
  // Whether the next group search takes the window's blocks from its list; forgetting the list
  // makes it walk every block again.
  static bool SearchesByWindowList(const BlockManager& registry, const TileManager& board) {
    return registry.windowIndexValid && !registry.marksBeyondSearch && !registry.blockListedTwice &&
           board.PreViewLeftTop() == registry.windowIndexCorner;
  }
  static void ForgetWindowList(BlockManager& registry) {
    registry.DropWindowIndex();
    registry.marksBeyondSearch = true;
  }
  // Whether the last group search repeated the one before it instead of walking the groups;
  // forgetting what that one read makes the next search walk them.
  static bool LastSearchRepeated(const BlockManager& registry) { return registry.lastSearchRepeated; }
  static void ForgetSearchMemo(BlockManager& registry) { registry.searchMemo.valid = false; }
};

}  // namespace game

#pragma once
// What the registry's tests may see and set of its private state.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/board_revision.h"
#include "board/game_tile.h"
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
  static void ClearPopList(BlockManager& registry) {
    registry.popList.clear();
    registry.popListAsSearched = false;
  }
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
  // The next group search repeats the last one at once, on the board's revision alone.
  static bool RevisionRepeatsSearch(const BlockManager& registry, const TileManager& board) {
    const auto& memo = registry.searchMemo;
    return memo.valid && memo.revision == BoardRevision::Now() && !registry.marksSinceSearch &&
           memo.lanesEpoch == GameTile::LanesEpoch() && memo.corner == board.PreViewLeftTop();
  }
  // What the last group search read, compared afresh: its starts (the listed blocks standing in
  // the window, in list order) and every cell it looked at; and no mark is up but its own.
  static bool SearchReadsTheSame(const BlockManager& registry, const TileManager& board) {
    const auto& memo = registry.searchMemo;
    const CellPosition corner = board.PreViewLeftTop();
    std::vector<BlockManager::SearchMemo::Start> starts;
    for (const auto& h : registry.blockList) {
      GameBlock* b = h.Get();
      GameTile* cell = b ? b->Tile() : nullptr;
      if (!cell) continue;
      const CellPosition p = cell->Matrix() - corner;
      if (p.x < 0 || p.x >= 9 || p.y < 0 || p.y >= 9) continue;
      starts.push_back({b, cell, b->ID(), b->Color(), b->IsCombine()});
    }
    if (starts != memo.starts) return false;
    for (const auto& c : memo.cells) {
      if (!(BlockManager::MemoCell(*c.cell, BlockManager::LookAt(*c.cell, 0)) == c)) return false;
    }
    for (const GameBlock* b : registry.Blocks()) {
      if (b->IsMatchMark && std::find(memo.marked.begin(), memo.marked.end(), b) == memo.marked.end()) return false;
    }
    return true;
  }
  // The groups' list, when it counts as the last search's, holds that search's groups.
  static bool GroupsAreTheSearchs(const BlockManager& registry) {
    if (!registry.popListAsSearched) return true;
    const auto& memo = registry.searchMemo;
    std::vector<std::vector<GameBlock*>> groups;
    std::size_t from = 0;
    for (std::size_t end : memo.groupEnds) {
      groups.emplace_back(memo.grouped.begin() + static_cast<std::ptrdiff_t>(from),
                          memo.grouped.begin() + static_cast<std::ptrdiff_t>(end));
      from = end;
    }
    return registry.PopList() == groups;
  }
};

}  // namespace game

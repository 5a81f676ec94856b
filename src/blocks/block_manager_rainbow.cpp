// The block registry's part of a rainbow: which blocks a rainbow strikes, and the sequence that
// pops the specials a rainbow combination made, one per drop step, while the loop holds back.

#include <algorithm>
#include <array>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "engine/core/routine.h"
#include "foundation/play_state.h"

namespace game {
namespace {

// Picks a rainbow's colour and gathers the blocks it strikes, then hands them to the rainbow block
// itself. Separately, a coroutine pops a list of specials one at a time and shares two members
// with the rest of the registry: isRainbowCoroutine stays true from its first step to its last,
// and rainbowsNextPop must be raised before it goes on to the next pop.
constexpr float kSequenceStartWait = 0.5f;

bool InWindow(const GameBlock& b) {
  const TileManager* board = TileManager::GetInstance();
  return b.Tile() && board && board->IsPreViewTile(b.Tile());
}

bool IsLineRocket(EID id) {
  return id == EID::HORIZONTAL || id == EID::VERTICAL;
}

void ChangeToDrop(engine::World& world) {
  if (const PlayState& play = PlayState::Of(world); play.ChangeLogicStateToDrop) play.ChangeLogicStateToDrop();
}

}  // namespace

void BlockManager::RegisterRainbow(EColor color, EID targetID, GameBlock* block, bool isJam) {
  if (!block) return;
  // The block's own colour outranks the one passed in; the board's commonest colour is used only
  // when both are NONE.
  EColor strike = block->Color() != EColor::NONE ? block->Color() : color;
  if (strike == EColor::NONE) strike = GetMostColor();
  block->StartRainbow(GetBlocksToUsingColor(strike), targetID, isJam);
}

std::vector<GameBlock*> BlockManager::GetBlocksToUsingColor(EColor color) const {
  std::vector<GameBlock*> found;
  for (GameBlock* b : Blocks()) {
    // InWindow has to come before IsPopAble, because it is what rules out a block without a tile.
    if (b->Color() == color && InWindow(*b) && b->Tile()->IsPopAble() && b->Property().popProperty.ColorPop) {
      found.push_back(b);
    }
  }
  return found;
}

EColor BlockManager::GetMostColor() const {
  std::array<int, static_cast<std::size_t>(EColor::NONE)> counts{};
  for (const GameBlock* b : Blocks()) {
    const auto c = static_cast<std::size_t>(b->Color());
    if (c < counts.size() && InWindow(*b)) ++counts[c];
  }
  std::size_t most = 0;
  for (std::size_t c = 1; c < counts.size(); ++c) {
    // The strict comparison leaves a tie with the lower colour value: counts of 3, 5, 5 give
    // colour 1.
    if (counts[c] > counts[most]) most = c;
  }
  // With nothing counted, most is still 0, which would otherwise pass for a real colour.
  return counts[most] > 0 ? static_cast<EColor>(most) : EColor::NONE;
}

void BlockManager::ManagerRainbowCoroutine(std::vector<engine::Handle<GameBlock>> blocks, EID targetID,
                                           CounterHold rainbow) {
  StartCoroutine(RainbowCombineItemPop(std::move(blocks), targetID, std::move(rainbow)));
}

engine::Routine BlockManager::RainbowCombineItemPop(std::vector<engine::Handle<GameBlock>> blocks, EID targetID,
                                                    CounterHold rainbow) {
  isRainbowCoroutine = true;
  ChangeToDrop(world());
  co_await engine::WaitForSeconds{kSequenceStartWait};
  // The sequence takes over from the rainbow's lightning.
  rainbow.Release();
  // A rocket target accepts rockets of either direction; any other target matches only its own
  // kind.
  const auto matches = [targetID](EID id) { return id == targetID || (IsLineRocket(targetID) && IsLineRocket(id)); };
  std::vector<engine::Handle<GameBlock>> leaving;
  while (true) {
    GameBlock* chosen = nullptr;
    for (const engine::Handle<GameBlock>& handle : blocks) {
      rainbowsNextPop = false;
      GameBlock* b = handle.Get();
      if (!b || !b->Tile()) {
        rainbowsNextPop = true;
        continue;
      }
      if (!matches(b->ID())) {
        rainbowsNextPop = true;
        leaving.push_back(handle);
        continue;
      }
      const CellPosition at = b->Tile()->Matrix();
      const CellPosition best = chosen ? chosen->Tile()->Matrix() : at;
      // Lowest y goes first, then lowest x: of (4,2), (1,3) and (2,2), the block at (2,2) is
      // popped.
      if (!chosen || at.y < best.y || (at.y == best.y && at.x < best.x)) chosen = b;
    }
    if (!chosen) break;
    leaving.emplace_back(chosen);
    chosen->Pop(true);
    // Dropping the popped block and the mismatches shrinks the list on each pass, so the loop
    // ends.
    std::erase_if(blocks,
                  [&](const auto& h) { return !h || std::find(leaving.begin(), leaving.end(), h) != leaving.end(); });
    leaving.clear();
    co_await engine::WaitUntil{[this] { return rainbowsNextPop; }};
  }
  // The flag may still be up from the last pass; clearing it makes the final wait need a fresh
  // raise.
  rainbowsNextPop = false;
  co_await engine::WaitUntil{[this] { return rainbowsNextPop; }};
  isRainbowCoroutine = false;
  ChangeToDrop(world());
}

}  // namespace game

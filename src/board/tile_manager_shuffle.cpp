// The shuffle of the window's plain blocks when no group can be tapped: random arrangements until
// one holds a group, with a limit after which the stage is lost, then the glide into place.

#include <utility>
#include <vector>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "engine/platform/random.h"

namespace game {
namespace {

constexpr float kShuffleStartWait = 0.6f;
constexpr float kShuffleShowWait = 0.3f;
// Arrangements 1 to 51 may end the search; a 52nd is still made, and the stage is lost.
constexpr int kShuffleTries = 51;

}  // namespace

void TileManager::SetShuffleTile() {
  StartCoroutine(ShuffleBlockCoroutine());
}

engine::Routine TileManager::ShuffleBlockCoroutine() {
  ShuffleOn = true;
  shuffleTries = 0;
  co_await engine::WaitForSeconds{kShuffleStartWait};
  std::vector<std::pair<engine::Handle<GameBlock>, engine::Handle<GameTile>>> starting;
  auto plainOn = [&](GameTile* cell) -> GameBlock* {
    GameBlock* normal = cell->NormalBlock();
    if (!normal || normal->ID() != EID::NORMAL) return nullptr;
    return IsPreViewTile(cell) && cell->IsSwapAble(EDirection::NONE) ? normal : nullptr;
  };
  for (GameTile* cell : Tiles()) {
    if (GameBlock* b = plainOn(cell)) starting.emplace_back(b, cell);
  }
  std::vector<std::pair<engine::Handle<GameBlock>, engine::Handle<GameTile>>> destination;
  while (true) {
    destination.clear();
    std::vector<GameTile*> cells;
    std::vector<GameBlock*> blocks;
    for (GameTile* cell : Tiles()) {
      GameBlock* b = plainOn(cell);
      if (!b || !cell->IsPopAble()) continue;
      blocks.push_back(b);
      cells.push_back(cell);
    }
    for (GameBlock* b : blocks) {
      const int r = engine::Random::Range(0, static_cast<int>(cells.size()));
      GameTile* to = cells[static_cast<std::size_t>(r)];
      b->SetTile(to);
      destination.emplace_back(b, to);
      cells.erase(cells.begin() + r);
    }
    ++shuffleTries;
    BlockManager* registry = BlockManager::GetInstance();
    const bool grouped = registry && registry->BlastHintCheck_Bool() && registry->BlastHintCheck_Bool();
    if (registry) registry->ClearPopCondition();
    if (grouped) break;
    // One arrangement past the limit is still made and shown; the stage is lost only when that
    // one has no group either, never over a group the player can see.
    if (shuffleTries > kShuffleTries) {
      if (StageRules* stage = StageRules::GetInstance()) stage->GameOver();
      co_await engine::NextFrame{};
      break;
    }
  }
  for (auto& [block, cell] : starting) {
    if (block && cell) block->SetTile(cell.Get());
  }
  co_await engine::WaitForSeconds{kShuffleShowWait};
  for (auto& [block, cell] : destination) {
    if (block && cell) block->MoveShuffle(cell.Get());
  }
  co_await engine::WaitUntil{[] {
    const BlockManager* registry = BlockManager::GetInstance();
    return !registry || registry->IsMovingEnd();
  }};
  for (auto& [block, cell] : destination) {
    if (block && cell) block->SetTile(cell.Get());
  }
  ShuffleOn = false;
}

}  // namespace game

// The two board operations between the player and the turn loop: the shuffle of the window's
// plain blocks when no group can be tapped, and the entry of every tap on a block.

#include <utility>
#include <vector>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "engine/platform/random.h"
#include "foundation/play_state.h"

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
  bool searching = true;
  for (int tries = 0; searching;) {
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
    BlockManager* registry = BlockManager::GetInstance();
    if (registry && registry->BlastHintCheck_Bool() && registry->BlastHintCheck_Bool()) searching = false;
    if (registry) registry->ClearPopCondition();
    if (tries >= kShuffleTries) {
      if (StageRules* stage = StageRules::GetInstance()) stage->GameOver();
      searching = false;
      co_await engine::NextFrame{};
    } else {
      ++tries;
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

void TileManager::ClickBlock(GameBlock* block) {
  if (const PlayState& play = PlayState::Of(world()); play.TapGate && !play.TapGate()) return;
  BlockManager* registry = BlockManager::GetInstance();
  if (registry && registry->IsSwapAble) registry->BlastTouchBlock(block);
}

}  // namespace game

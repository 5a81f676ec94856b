// The block registry's part of a cleared stage: the volleys that set off the specials left in
// the window, the test for specials still there, and the invisible boxes taken away before the
// victory and before the window moves on.

#include <algorithm>
#include <memory>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "engine/platform/random.h"
#include "foundation/play_state.h"

namespace game {
namespace {

bool InWindow(const GameBlock* b) {
  const TileManager* board = TileManager::GetInstance();
  return b->Tile() && board && board->IsPreViewTile(b->Tile());
}

bool IsLineOrBomb(EID id) {
  return id == EID::HORIZONTAL || id == EID::VERTICAL || id == EID::RHOMBUS || id == EID::X;
}

}  // namespace

bool BlockManager::IsActiveBomb() const {
  for (const GameBlock* b : Blocks()) {
    if ((IsLineOrBomb(b->ID()) || b->ID() == EID::COLOR_BOMB) && InWindow(b)) return true;
  }
  return false;
}

void BlockManager::ShowClearBomb() {
  clearBombCount += 1;
  ClearSwapBlock();
  StartCoroutine(ClearBombRoutine());
}

engine::Routine BlockManager::ClearBombRoutine() {
  // A rainbow left in the window strikes with the explosion waves; the line specials and bombs
  // are set off here, one more of them with every volley.
  co_await engine::WaitUntil{[&play = PlayState::Of(world())] { return play.AnimCount == 0; }};
  std::vector<engine::Handle<GameBlock>> specials;
  for (GameBlock* b : Blocks()) {
    if (IsLineOrBomb(b->ID()) && InWindow(b)) specials.emplace_back(b);
  }
  if (!specials.empty()) {
    if (static_cast<int>(specials.size()) < clearBombCount) {
      for (const auto& s : specials) {
        if (s) s->Pop(true);
      }
    } else {
      for (int i = 0; i < clearBombCount; ++i) {
        const auto& pick =
            specials[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(specials.size())))];
        if (pick) pick->Pop(true);
      }
    }
  }
  if (const PlayState& play = PlayState::Of(world()); play.ChangeLogicStateToPop) play.ChangeLogicStateToPop();
}

void BlockManager::DestroyInvisibleBox() {
  std::vector<engine::Handle<GameBlock>> boxes;
  for (GameBlock* b : Blocks()) {
    if (b->ID() == EID::INVISIBLE_BOX && InWindow(b)) boxes.emplace_back(b);
  }
  for (const auto& handle : boxes) {
    GameBlock* box = handle.Get();
    if (!box) continue;
    box->Attacked(10, true);
    box->Pop(true);
    if (!handle) continue;  // its pop has taken it away already
    if (GameTile* cell = box->Tile()) cell->RemoveBlock(box);
    box->Clear();
  }
}

}  // namespace game

// The block registry's part of a cleared stage: the volleys that set off the specials left in
// the window, the test for specials still there, and the invisible boxes taken away before the
// victory and before the window moves on; and the special a rewarded ad drops on the board.

#include <algorithm>
#include <memory>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "engine/core/game_object.h"
#include "engine/platform/random.h"
#include "foundation/dynamic_object_pool.h"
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
  // One rainbow left in the window strikes a random colour (never ORANGE); the line specials
  // and bombs go off after it, one more of them with every volley.
  std::vector<GameBlock*> rainbows;
  for (GameBlock* b : Blocks()) {
    if (b->ID() == EID::COLOR_BOMB && InWindow(b)) rainbows.push_back(b);
  }
  if (!rainbows.empty()) {
    GameBlock* rainbow =
        rainbows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rainbows.size())))];
    const auto color = static_cast<EColor>(engine::Random::Range(0, static_cast<int>(EColor::ORANGE)));
    rainbow->Tile()->RegisterCombinePop(ECombine::RAINBOW_NORMAL, color, false);
  }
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

GameBlock* BlockManager::GetRandomNormalBlockOrNull() const {
  std::vector<GameBlock*> candidates;
  for (GameBlock* b : Blocks()) {
    if (b->ID() != EID::NORMAL || !InWindow(b)) continue;
    const GameBlock* top = b->Tile()->GetTopBlockOrNull();
    if (top && top->ID() != EID::GOLD) continue;
    candidates.push_back(b);
  }
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void BlockManager::AddStartItem(int n) {
  static constexpr EID kSpecials[] = {EID::VERTICAL, EID::HORIZONTAL, EID::RHOMBUS, EID::COLOR_BOMB};
  GameBlock* target = GetRandomNormalBlockOrNull();
  if (!target || n < 0 || n > 3) return;
  const EID kind = kSpecials[n];
  const EColor colour = target->Color();
  if (!GetBlockSprite(kind, kind == EID::COLOR_BOMB ? colour : EColor::NONE, 1)) return;
  // The change item's flight to the cell comes with the board effects; until then the special
  // appears on its cell at once, as it would on the flight's arrival.
  target->Setting(colour, kind, 1, 0);
  target->ApplySprite(0);
  target->AttachSpecialOverlay();
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  if (engine::GameObject* flash = pool ? pool->GetObjectForType("Particle_ChangeItem", false) : nullptr) {
    flash->transform().SetPosition(target->Tile()->GetPosition());
  }
  // Back through pop and drop to a fresh wait, which finds the groups again.
  if (const PlayState& play = PlayState::Of(world()); play.ChangeLogicStateToPop) play.ChangeLogicStateToPop();
}

}  // namespace game

// The block's side of a swap's line matches: marking the blocks of a line with the lengths seen
// along it, gathering the marked blocks of a colour into a group, and the pop of a shape in which
// the shape's plain blocks fly onto its master (0.22 s) and pop there.

#include <algorithm>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween_system.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/sound_manager.h"

namespace game {
namespace {

constexpr float kServentFlight = 0.22f;
constexpr const char* kFlightTrail = "Particle_VosselMove";
// A group is at most the board's blocks; a walk along a line never needs more steps.
constexpr int kMaxLine = 27 * 27;

GameBlock* Next(const GameBlock* block, EDirection d) {
  const BlockManager* registry = BlockManager::GetInstance();
  return registry ? registry->GetConnectBlockOrNull(block, d) : nullptr;
}

// A servant's flight counts with the registry, so the turn loop waits for it, and its trail goes
// back to the pool: both whether the flight lands or the block is cleared on the way.
class ServentFlightHold {
 public:
  explicit ServentFlightHold(engine::GameObject* trail) : registry_(BlockManager::GetInstance()), trail_(trail) {
    if (BlockManager* r = registry_.Get()) r->SetcombineMoveCount(true);
  }
  ServentFlightHold(const ServentFlightHold&) = delete;
  ServentFlightHold& operator=(const ServentFlightHold&) = delete;
  ~ServentFlightHold() { Release(); }

  void Release() {
    if (BlockManager* r = registry_.Get()) r->SetcombineMoveCount(false);
    registry_.Reset();
    if (engine::GameObject* trail = trail_.Get()) {
      DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
      if (!pool || !pool->PoolObject(trail, false)) trail->world().Destroy(trail);
    }
    trail_.Reset();
  }

 private:
  engine::Handle<BlockManager> registry_;
  engine::Handle<engine::GameObject> trail_;
};

}  // namespace

void GameBlock::MarkMatch(EDirection direction, int count, EColor colour) {
  GameBlock* b = this;
  GameBlock* last = this;
  int reached = 0;
  if (BlockManager* registry = BlockManager::GetInstance()) registry->NotePopMarks();
  for (int i = 0; i < count && b; ++i) {
    b->IsPopConditionClear = true;
    b->MarkMatchCount(direction, count - i, colour);
    last = b;
    ++reached;
    b = Next(b, direction);
  }
  // The lengths the other way along the same line, from its far end back to this block, so that
  // every block of the line knows the run behind it too. (Walking away from this block instead
  // would record lengths on blocks outside the line, and a group gathered from the line's middle
  // would miss the blocks behind it.)
  const EDirection back = Opposite(direction);
  if (back == EDirection::NONE) return;
  b = last;
  for (int k = reached; k >= 1 && b; --k) {
    b->MarkMatchCount(back, k, colour);
    if (b == this) break;
    b = Next(b, back);
  }
}

void GameBlock::MarkMatchCount(EDirection direction, int count, EColor /*colour*/) {
  const auto d = static_cast<std::size_t>(direction);
  if (count == 1 || d >= directionMatchCounts.size() || directionMatchCounts[d] != 0) return;
  directionMatchCounts[d] = count;
}

int GameBlock::MatchCount(EDirection direction) const {
  const auto d = static_cast<std::size_t>(direction);
  return d < directionMatchCounts.size() ? directionMatchCounts[d] : 0;
}

void GameBlock::MakePopList(std::vector<GameBlock*>& list, EColor colour) {
  GameBlock* b = this;
  for (int steps = 0; b && b->IsPopConditionClear && b->color == colour && steps < kMaxLine; ++steps) {
    list.push_back(b);
    b->IsPopConditionClear = false;
    for (EDirection d : {EDirection::UP, EDirection::LEFT, EDirection::RIGHT}) {
      if (b->MatchCount(d) == 0) continue;
      if (GameBlock* n = Next(b, d)) n->MakePopList(list, colour);
    }
    b = b->MatchCount(EDirection::DOWN) != 0 ? Next(b, EDirection::DOWN) : nullptr;
  }
}

void GameBlock::ItemCreatePop(GameBlock* master) {
  if (IsMasterBlock) {
    MasterPop(color);
    return;
  }
  if (id != EID::NORMAL) {
    Pop(true);
    return;
  }
  GameTile* cell = Tile();
  if (GameBlock* top = cell ? cell->GetTopBlockOrNull() : nullptr; top && top->ID() == EID::JAIL) {
    top->Pop(true);
    return;
  }
  if (!master) {
    Pop(true);
    return;
  }
  myMasterBlock = master;
  master->AddServentBlock(this);
  isMoving = true;
  world().GetSystem<engine::TweenSystem>().Kill(dropSequence);
  StartCoroutine(ServentFlight(master));
}

engine::Routine GameBlock::ServentFlight(engine::Handle<GameBlock> master) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  engine::GameObject* trail = pool ? pool->GetObjectForType(kFlightTrail, false) : nullptr;
  if (trail) {
    trail->transform().SetParent(&transform(), false);
    trail->transform().SetLocalPosition({});
  }
  ServentFlightHold hold(trail);
  const engine::Vector3 from = transform().Position();
  const GameTile* masterCell = master ? master->Tile() : nullptr;
  const engine::Vector3 to = (masterCell ? masterCell->GetPosition() : from) + exceptionVector;
  for (float t = 0.f; t < kServentFlight;) {
    t = std::min(kServentFlight, t + engine::Time::DeltaTime());
    transform().SetPosition(engine::mathf::Lerp(from, to, t / kServentFlight));
    if (t >= kServentFlight) break;
    co_await engine::WaitForEndOfFrame{};
  }
  isMoving = false;
  hold.Release();
  OnEndServentMoving();
}

void GameBlock::AddServentBlock(GameBlock* block) {
  if (!block) return;
  const bool listed =
      std::any_of(serventBlocks.begin(), serventBlocks.end(), [&](const auto& h) { return h == block; });
  if (!listed) serventBlocks.emplace_back(block);
}

void GameBlock::OnEndServentMoving() {
  GameBlock* master = myMasterBlock.Get();
  myMasterBlock.Reset();
  const bool awaited = master && std::any_of(master->serventBlocks.begin(), master->serventBlocks.end(),
                                             [&](const auto& h) { return h == this; });
  if (awaited) {
    master->EndServentMoving(this);
  } else {
    // The master left the board on the way (an explosion took it): the servant still pops,
    // instead of resting on a cell it does not stand on.
    Pop(false);
  }
}

void GameBlock::EndServentMoving(GameBlock* servant) {
  const auto it = std::find_if(serventBlocks.begin(), serventBlocks.end(), [&](const auto& h) { return h == servant; });
  if (it == serventBlocks.end()) return;
  serventBlocks.erase(it);
  servant->Pop(false);
  // Servants the pool took back meanwhile never arrive; they no longer hold the special up.
  std::erase_if(serventBlocks, [](const auto& h) { return !h; });
  if (!serventBlocks.empty()) return;
  PlaySound("BlockCreateItem");
  if (auto* animator = gameObject().GetComponent<engine::Animator>(); animator && animator->HasController()) {
    animator->SetTrigger("Item");
  }
}

}  // namespace game

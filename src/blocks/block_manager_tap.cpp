// The tap and the pop of the block registry: a tap finds the tapped block's group, the pop
// clears the group and queues the special a large group leaves, and the per-move bookkeeping
// passes over every block.

#include <algorithm>

#include "blocks/block_manager.h"
#include "blocks/e_item.h"
#include "blocks/game_block.h"
#include "blocks/item_info.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "effects/particle_manager.h"
#include "engine/core/transform.h"
#include "engine/platform/random.h"
#include "foundation/dynamic_object_pool.h"

namespace game {
namespace {

constexpr EDirection kSides[] = {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN};
constexpr std::size_t kMergeFlightSize = 5;

// The special a popped group of this size leaves on the tapped block.
EItem ItemForGroupSize(std::size_t size) {
  if (size >= 9) return EItem::COLOR_BOMB;
  if (size >= 7) return EItem::RHOMBUS_BOMB;
  return engine::Random::Range(0, 2) == 0 ? EItem::HORIZONTAL_BOMB : EItem::VERTICAL_BOMB;
}

}  // namespace

ItemInfo::ItemInfo(GameBlock& b)
    : color(b.Color()), ID(b.MasterItemKind()), matrix(b.Tile() ? b.Tile()->Matrix() : CellPosition{}), block(&b) {}

std::vector<GameBlock*> BlockManager::LiveGroup(const std::vector<engine::Handle<GameBlock>>& group) {
  std::vector<GameBlock*> live;
  live.reserve(group.size());
  for (const auto& h : group) {
    if (GameBlock* b = h.Get()) live.push_back(b);
  }
  return live;
}

bool BlockManager::BlastCombineCheck() const {
  const GameBlock* tapped = touchBlock.Get();
  if (!tapped) return false;
  switch (tapped->ID()) {
    case EID::HORIZONTAL:
    case EID::VERTICAL:
    case EID::RHOMBUS:
      return LiveGroup(popBlocks).size() > 1;
    case EID::COLOR_BOMB:
      return true;
    default:
      return false;
  }
}

void BlockManager::BlastTouchBlock(GameBlock* block) {
  // Dropping a pending tap works whatever the moves: a tap left pending at zero moves would
  // otherwise reach a later pop, whose blocks the pool may have handed out again.
  if (!block) {
    touchBlock.Reset();
    popBlocks.clear();
    return;
  }
  StageRules* stage = StageRules::GetInstance();
  if (stage && stage->GetPreMoveCount() <= 0) return;
  IsEndObstacleActive = false;
  if (touchBlock) return;
  if (stage && block->Tile()) {
    const CellPosition at = block->Tile()->Matrix();
    if (!stage->IsTouchInTuto(at.x, at.y)) return;
  }
  const auto holds = [&](const std::vector<engine::Handle<GameBlock>>& group) {
    return std::any_of(group.begin(), group.end(), [&](const auto& h) { return h == block; });
  };
  const auto found = std::find_if(popList.begin(), popList.end(), holds);
  if (found == popList.end()) return;
  touchBlock = block;
  popBlocks = *found;
  const std::vector<GameBlock*> group = LiveGroup(popBlocks);
  if (stage && stage->IsTutorialActive() && group.size() >= kMergeFlightSize) {
    stage->SetNextChapterBlock(block);
  }
  const bool combine = BlastCombineCheck();
  if ((combine && group.size() >= 2) || (!combine && group.size() >= kMergeFlightSize)) {
    for (GameBlock* member : group) member->BlastCombineMove(block);
  }
}

void BlockManager::Pop() {
  GameBlock* tapped = touchBlock.Get();
  const std::vector<GameBlock*> group = LiveGroup(popBlocks);
  if (tapped && group.size() >= kMergeFlightSize) {
    tapped->SetMasterBlock(ItemForGroupSize(group.size()));
    for (GameBlock* member : group) {
      if (member != tapped) member->Pop(true);
    }
  } else if (tapped) {
    for (GameBlock* member : group) member->Pop(true);
  }
  touchBlock.Reset();
  popBlocks.clear();
  popList.clear();
  popListAsSearched = false;
}

void BlockManager::AddCreateItem(const ItemInfo& info) {
  const bool queued =
      std::any_of(itemList.begin(), itemList.end(), [&](const ItemInfo& i) { return i.matrix == info.matrix; });
  if (!queued) itemList.push_back(info);
}

void BlockManager::CreateSpecialBlock() {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  const std::vector<ItemInfo> items = std::move(itemList);
  itemList.clear();
  for (const ItemInfo& item : items) {
    GameBlock* block = item.block.Get();
    if (!block) continue;
    block->Setting(item.color, item.ID, 1, 0);
    block->ApplySprite(0);
    GameTile* cell = block->Tile();
    if (!cell) continue;
    if (engine::GameObject* flash = pool ? pool->GetObjectForType("Particle_ChangeItem", false) : nullptr) {
      flash->transform().SetPosition(cell->GetPosition());
    }
    block->AttachSpecialOverlay();  // Setting has taken off an overlay of an earlier special
  }
}

void BlockManager::ChangeSprite() {
  for (GameBlock* b : Blocks()) {
    if (b->ID() != EID::RHOMBUS && b->ID() != EID::COLOR_BOMB) b->ApplySprite(0);
  }
}

std::vector<engine::Handle<engine::GameObject>> BlockManager::BlastHintShow(GameBlock* block, bool value) {
  std::vector<engine::Handle<engine::GameObject>> pieces;
  ParticleManager* particles = ParticleManager::GetInstance();
  if (value || !block || !particles) return pieces;
  for (const auto& group : popList) {
    const std::vector<GameBlock*> members = LiveGroup(group);
    if (std::find(members.begin(), members.end(), block) == members.end()) continue;
    for (GameBlock* member : members) {
      GameTile* cell = member->Tile();
      if (!cell) continue;
      for (EDirection d : kSides) {
        const GameTile* next = cell->GetConnectTileOrNull(d);
        const GameBlock* beside = next ? next->NormalBlock() : nullptr;
        if (beside && std::find(members.begin(), members.end(), beside) != members.end()) continue;
        if (engine::GameObject* piece = particles->CreateParticles(member->transform().Position(), d))
          pieces.emplace_back(piece);
      }
    }
    break;
  }
  return pieces;
}

bool BlockManager::PopListCheck(CellPosition TutoMatarix, CellPosition TempMatarix) const {
  for (const auto& group : popList) {
    bool tuto = false;
    bool temp = false;
    for (const GameBlock* b : LiveGroup(group)) {
      if (!b->Tile()) continue;
      tuto = tuto || b->Tile()->Matrix() == TutoMatarix;
      temp = temp || b->Tile()->Matrix() == TempMatarix;
    }
    if (tuto && temp) return true;
  }
  return false;
}

void BlockManager::BombEnd() {
  for (const auto& h : blockList) {
    if (GameBlock* b = h.Get()) b->IsBombed = false;
  }
  // A booster's jam reaches the explosions of its own blast, not every later one of the stage.
  hasJamInCombine = false;
}

void BlockManager::SetNotMasterBlock() {
  for (const auto& h : blockList) {
    if (GameBlock* b = h.Get()) b->IsMasterBlock = false;
  }
}

void BlockManager::EndPopFlags() {
  // The three walks of the end of a pop write flags of their own, so one walk does all three.
  for (const auto& h : blockList) {
    GameBlock* b = h.Get();
    if (!b) continue;
    b->IsBombed = false;
    b->IsMasterBlock = false;
    b->ClearPopFlags();
  }
  hasJamInCombine = false;
  popMarksRaised = false;
}

bool BlockManager::IsDropMoving() const {
  std::erase_if(dropMovingBlocks, [](const engine::Handle<GameBlock>& h) {
    GameBlock* b = h.Get();
    if (b && b->IsDropMoving()) return false;
    if (b) b->dropMovingListed = false;
    return true;
  });
  return std::any_of(dropMovingBlocks.begin(), dropMovingBlocks.end(),
                     [](const engine::Handle<GameBlock>& h) { return h->IsRegistered(); });
}

void BlockManager::NoteDropMoving(GameBlock* block) {
  // A block that fell again before the list was last pruned is listed already.
  if (block->dropMovingListed) return;
  block->dropMovingListed = true;
  dropMovingBlocks.emplace_back(block);
}

void BlockManager::EndDrop() {
  // Every drop step ends here, and the tests below only read: the list is walked in place.
  for (const auto& handle : blockList) {
    GameBlock* b = handle.Get();
    if (!b) continue;
    const GameTile* cell = b->Tile();
    b->SetIsDropped(cell && cell->BlockBelowMayLeave());
  }
}

void BlockManager::ClearSwapBlock() {
  firstBlock.Reset();
  secondBlock.Reset();
}

}  // namespace game

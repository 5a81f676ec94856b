#include "blocks/block_manager.h"

#include <algorithm>

#include "blocks/block_kind_table.h"
#include "blocks/game_block.h"
#include "blocks/obstacles/bomb_timer.h"
#include "board/board_revision.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "engine/core/world.h"
#include "foundation/data_container.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/sprite_container.h"

namespace game {

void BlockManager::Init() {
  drawEpoch = NextDrawEpoch();
  if (!spriteContainer) {
    if (engine::GameObject* found = world().FindObject("SpriteContainer")) {
      spriteContainer = found->GetComponent<SpriteContainer>();
    }
  }
  RelicCoolTime1 = 1;
  RelicCoolTime2 = 1;
  ResetBlastState();
  InitCombine();
  IsEndObstacleActive = true;
}

// A stopped test play can leave a merge flight, a tap or a rainbow sequence half done; the
// next play must not start waiting on them.
void BlockManager::ResetBlastState() {
  combineMoveCount = 0;
  touchBlock.Reset();
  popBlocks.clear();
  IsSwapAble = false;
  rainbowsNextPop = false;
  isRainbowCoroutine = false;
  itemList.clear();
  giftList.clear();
  rainbowBoxList.clear();
  firstBlock.Reset();
  secondBlock.Reset();
}

void BlockManager::InitCombine() {
  combines.emplace(2, ECombine::CROSS);
  combines.emplace(8, ECombine::CROSS);
  combines.emplace(5, ECombine::CROSS);
  combines.emplace(65, ECombine::ASTERISK);
  combines.emplace(68, ECombine::ASTERISK);
  combines.emplace(128, ECombine::X_X);
  combines.emplace(17, ECombine::BIG_CROSS);
  combines.emplace(20, ECombine::BIG_CROSS);
  combines.emplace(80, ECombine::BIG_X);
  combines.emplace(32, ECombine::BIG_RHOMBUS);
  combines.emplace(4352, ECombine::RAINBOW_NORMAL);
  combines.emplace(260, ECombine::RAINBOW_DIRECTION);
  combines.emplace(257, ECombine::RAINBOW_DIRECTION);
  combines.emplace(320, ECombine::RAINBOW_X);
  combines.emplace(272, ECombine::RAINBOW_RHOMBUS);
  combines.emplace(512, ECombine::RAINBOW_RAINBOW);
}

void BlockManager::Clear() {
  clearBombCount = 0;
  StopAllCoroutines();
  ClearPopCondition();
  combines.clear();
  popList.clear();
  popListAsSearched = false;
  // Each block's Clear takes it out of the list; the walk goes over a copy.
  const std::vector<GameBlock*> blocks = Blocks();
  clearing = true;
  for (GameBlock* block : blocks) block->Clear();
  clearing = false;
  hasJamInCombine = false;
  combine = ECombine::NONE;
  swapCount = 0;
  for (const auto& h : blockList) {
    if (h) h->SetRegistered(false);
  }
  blockList.clear();
  blockListHoles = 0;
  blockListedTwice = false;
  BoardRevision::Changed();
  DropWindowIndex();
  marksBeyondSearch = true;
  marksSinceSearch = true;
  for (const auto& h : dropMovingBlocks) {
    if (h) h->dropMovingListed = false;
  }
  dropMovingBlocks.clear();
  ResetBlastState();
}

GameBlock* BlockManager::GetGameBlockOrNull(EID id) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  if (!pool) return nullptr;
  std::string_view name = "NormalBlock";
  bool reuse = true;
  const DataContainer* data = DataContainer::GetInstance();
  if (data && data->GetObstacleDataOrNULL(static_cast<int>(id))) {
    // A kind of its own template is kept for reuse; the shared obstacle template is not.
    const BlockKindRow* row = FindBlockKind(id);
    const bool own = row && !row->blockTemplate.empty();
    name = own ? row->blockTemplate : "ObstacleBlock";
    reuse = own;
  }
  engine::GameObject* obj = pool->GetObjectForType(name, reuse);
  if (!obj) return nullptr;
  auto* block = obj->GetComponent<GameBlock>();
  if (!block) return nullptr;
  block->Init();
  AddBlockToList(block);
  // A block handed out again is a new one: the falling list holds no live entry for it.
  block->dropMovingListed = false;
  if (const BlockKindRow* kind = FindBlockKind(id); kind && !kind->turnLabelTemplate.empty()) {
    if (engine::GameObject* label = pool->GetObjectForType(kind->turnLabelTemplate, false)) {
      if (auto* timer = label->GetComponent<BombTimer>()) {
        timer->Init(obj);
      } else {
        label->transform().SetParent(&obj->transform(), false);
      }
    }
  }
  return block;
}

void BlockManager::SetUpNewBlock(GameBlock& block, GameTile& cell, EID kind, EColor color, int hp, int etc) const {
  const DataContainer* data = DataContainer::GetInstance();
  block.Init();
  block.Setting(color, kind, hp, etc);
  block.SetProperty(data ? data->GetObstacleDataOrNULL(static_cast<int>(kind)) : nullptr);
  block.ApplySprite(0);
  block.exceptionVector = {};
  block.SetTile(&cell);
  block.SetPosition();
}

engine::GameObject* BlockManager::GetBigObject(EID id) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  if (!pool) return nullptr;
  const BlockKindRow* row = FindBlockKind(id);
  return row && !row->bigTemplate.empty() ? pool->GetObjectForType(row->bigTemplate, false) : nullptr;
}

CellPosition BlockManager::GetBigObjSize(EID id) const {
  const BlockKindRow* row = FindBlockKind(id);
  return row ? row->bigSize : CellPosition{};
}

bool BlockManager::IsBigBlock(EID id) const {
  const BlockKindRow* row = FindBlockKind(id);
  return row && row->bigBlock;
}

EBlockKind BlockManager::GetBlockKind(EID id) const {
  const BlockKindRow* row = FindBlockKind(id);
  return row ? row->group : EBlockKind::NONE;
}

bool BlockManager::IsJamHater(EID id) {
  const BlockKindRow* row = FindBlockKind(id);
  return row && row->jamHater;
}

std::vector<GameBlock*> BlockManager::Blocks() const {
  std::vector<GameBlock*> live;
  BlocksInto(live);
  return live;
}

void BlockManager::BlocksInto(std::vector<GameBlock*>& out) const {
  out.clear();
  out.reserve(blockList.size());
  for (const auto& h : blockList) {
    if (GameBlock* b = h.Get()) out.push_back(b);
  }
}

// The questions below only read: the list is walked in place.
std::vector<GameBlock*> BlockManager::GetBlocksToUseID(EID id) const {
  std::vector<GameBlock*> found;
  for (const auto& h : blockList) {
    if (GameBlock* b = h.Get(); b && b->ID() == id) found.push_back(b);
  }
  return found;
}

int BlockManager::GetCountToUseIDandPreview(EID id) const {
  const TileManager* board = TileManager::GetInstance();
  int count = 0;
  if (board && WindowIndexHolds(*board)) {
    // Every listed block of the window is among these.
    for (const WindowEntry& e : windowBlocks) {
      const GameBlock* b = e.block.Get();
      if (b && b->ID() == id && b->IsRegistered() && b->listSlot == e.slot && board->IsPreViewTile(b->Tile())) ++count;
    }
    return count;
  }
  for (const auto& h : blockList) {
    GameBlock* b = h.Get();
    if (b && b->ID() == id && board && b->Tile() && board->IsPreViewTile(b->Tile())) ++count;
  }
  return count;
}

GameBlock* BlockManager::GetConnectBlockOrNull(const GameBlock* block, EDirection direction) const {
  const GameTile* cell = block ? block->Tile() : nullptr;
  const GameTile* next = cell ? cell->GetConnectTileOrNull(direction) : nullptr;
  return next ? next->NormalBlock() : nullptr;
}

engine::SpritePtr BlockManager::GetBlockSprite(EID id, EColor color, int hp) const {
  return spriteContainer ? spriteContainer->GetSpriteOrNull(static_cast<int>(id), color, hp) : nullptr;
}

engine::SpritePtr BlockManager::GetBlockSprite(EID id, std::string_view spriteName) const {
  return spriteContainer ? spriteContainer->GetSpriteOrNull(static_cast<int>(id), spriteName) : nullptr;
}

engine::SpritePtr BlockManager::GetMissionSprite(EID id) const {
  return spriteContainer ? spriteContainer->GetMissionImage(static_cast<int>(id)) : nullptr;
}

engine::SpritePtr BlockManager::GetBigSideColorSprite(EColor color) const {
  const int c = static_cast<int>(color);
  if (color == EColor::NONE || c < 0 || static_cast<std::size_t>(c) >= bigSideColorPartSprite.size()) return nullptr;
  return bigSideColorPartSprite[c];
}

void BlockManager::AddBlockToList(GameBlock* block) {
  if (block->IsRegistered()) {
    blockListedTwice = true;
    DropWindowIndex();
  }
  // A pooled block may come back with a flag of its last life that the next clear must see.
  if (block->IsMatchMark || block->IsPopConditionClear || block->isInvicibility) popMarksRaised = true;
  if (block->IsMatchMark) {
    marksBeyondSearch = true;
    marksSinceSearch = true;
  }
  // Listed again while the window list still holds it from before: its place in the list moved.
  if (block->WindowListed()) DropWindowIndex();
  block->listSlot = blockList.size();
  blockList.emplace_back(block);
  block->SetRegistered(true);
  NoteBlockPlaced(*block);
}

void BlockManager::RemoveBlockFromList(GameBlock* block) {
  if (clearing || !block) return;
  std::size_t slot = block->listSlot;
  if (blockListedTwice || slot >= blockList.size() || !(blockList[slot] == block)) {
    // The first entry of the block goes, as it always has.
    const auto it = std::find_if(blockList.begin(), blockList.end(), [block](const auto& h) { return h == block; });
    slot = static_cast<std::size_t>(it - blockList.begin());
  }
  if (slot < blockList.size()) {
    blockList[slot].Reset();
    ++blockListHoles;
    BoardRevision::Changed();
  }
  if (!blockListedTwice ||
      std::none_of(blockList.begin(), blockList.end(), [block](const auto& h) { return h == block; })) {
    block->SetRegistered(false);
  }
  if (blockListHoles * 4 > blockList.size()) CloseUpBlockList();
}

void BlockManager::CloseUpBlockList() {
  std::erase_if(blockList, [](const engine::Handle<GameBlock>& h) { return !h; });
  blockListHoles = 0;
  BoardRevision::Changed();
  DropWindowIndex();
  for (std::size_t i = 0; i < blockList.size(); ++i) blockList[i]->listSlot = i;
}

void BlockManager::SetBlockPosition() {
  // Runs at every wait for a move. A block's SetTilePosition hands SetPosition the block's own
  // cell, and SetPosition places only a block handed no cell, so this placing moves no block
  // and leaves every render order as it is (a tutorial's highlight too): no block is visited.
}

void BlockManager::HighlightOff() {
  for (GameBlock* b : Blocks()) b->SetHighlight(false);
}

void BlockManager::SetBlockCollider(bool value) {
  for (GameBlock* b : Blocks()) b->SetColliderEnable(value);
}

}  // namespace game

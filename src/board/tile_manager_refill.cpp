// The refill after each gravity pass, and the collection of drop relics that came to rest on a
// relic-target cell. New blocks are drawn from the stage's spawn table; the special tiles' own
// drop tables and the relics' entry are not part of this refill yet.

#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "foundation/data_container.h"
#include "turn/block_manager.h"
#include "turn/stage_manager.h"

namespace game {
namespace {

bool IsUncovered(const GameTile* cell) {
  const GameBlock* top = cell->GetTopBlockOrNull();
  return !top || top->ID() == EID::GOLD;
}

bool IsDropRelic(EID id) { return id == EID::DROP_RELIC1 || id == EID::DROP_RELIC2; }

}  // namespace

void TileManager::CreateBlock() {
  StageManager* stage = StageManager::GetInstance();
  BlockManager* registry = BlockManager::GetInstance();
  if (!stage || !registry) return;
  const DataContainer* data = DataContainer::GetInstance();
  // A cell takes at most as many blocks as the board has cells: a spawn entry whose block lands
  // on another layer would otherwise leave the cell open for ever.
  const int limit = static_cast<int>(tileGrid.size()) + 1;
  for (GameTile* start : StartTiles()) {
    int n = 0;
    while (start->IsCreateBlock()) {
      if (++n > limit) {
        engine::Log::Warning("Refill: START cell (" + std::to_string(start->Matrix().x) + ", " +
                             std::to_string(start->Matrix().y) +
                             ") stays open after as many blocks as the board has cells; its refill stops here");
        break;
      }
      const BlockInfoPtr info = stage->GetBlockInfo();
      if (!info) break;
      const auto kind = static_cast<EID>(info->ID);
      GameBlock* block = registry->GetGameBlockOrNull(kind);
      if (!block) break;
      block->Init();
      const int colors = stage->GetBlockColorCount();
      EColor color = static_cast<EColor>(info->color);
      if (colors > 0 && info->color >= colors) color = static_cast<EColor>(engine::Random::Range(0, colors));
      if (kind == EID::GIFTBOX) {
        block->Setting(EColor::NONE, EID::GIFTBOX, 3, info->ETC);
      } else {
        block->Setting(color, kind, info->HP, info->ETC);
      }
      block->SetProperty(data ? data->GetObstacleDataOrNULL(info->ID) : nullptr);
      block->SetStartTile(start, n);
      block->ApplySprite(0);
      block->exceptionVector = {};
    }
  }
}

bool TileManager::CheckRelicDrop() const {
  for (const auto& handle : tileDictionary) {
    const GameTile* cell = handle.Get();
    if (!cell || !cell->IsRelicTarget) continue;
    const GameBlock* normal = cell->NormalBlock();
    if (normal && IsDropRelic(normal->ID()) && !normal->IsDropMoving() && IsUncovered(cell)) return true;
  }
  return false;
}

bool TileManager::RelicRemove() {
  bool result = false;
  for (const auto& handle : tileDictionary) {
    GameTile* cell = handle.Get();
    if (!cell || !cell->IsRelicTarget) continue;
    GameBlock* normal = cell->NormalBlock();
    if (!normal || normal->IsDropMoving() || !IsUncovered(cell)) continue;
    if (IsDropRelic(normal->ID()) || normal->ID() == EID::DROP_RELIC3) {
      normal->Remove();
      cell->RemoveBlock(normal);
      result = true;
      normal->Clear();
    }
  }
  return result;
}

}  // namespace game

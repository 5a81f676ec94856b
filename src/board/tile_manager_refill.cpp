// The refill after each gravity pass: relics entering at a free START cell, new blocks above
// every START cell from the stage's spawn table or a special tile's drop table, and the
// collection of relics that came to rest on a relic-target cell.

#include <algorithm>
#include <set>
#include <string>

#include "blocks/big/big_object.h"
#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/special_tile_item_list.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "foundation/data_container.h"

namespace game {
namespace {

bool IsUncovered(const GameTile* cell) {
  const GameBlock* top = cell->GetTopBlockOrNull();
  return !top || top->ID() == EID::GOLD;
}

bool IsDropRelic(EID id) {
  return id == EID::DROP_RELIC1 || id == EID::DROP_RELIC2;
}

bool IsOpenMission(const StageRules& stage, EID id) {
  return stage.IsMissionBeing(id) && !stage.IsMissionClear(id);
}

const BlockProperty* RecordOf(int id) {
  const DataContainer* data = DataContainer::GetInstance();
  return data ? data->GetObstacleDataOrNULL(id) : nullptr;
}

bool IsNormalLayer(int id) {
  const BlockProperty* record = RecordOf(id);
  return !record || record->depth == EDepth::NORMAL;
}

// A block of a kind that does not sit on the plain layer leaves its START cell open, so the
// filling would never end. Said once per kind and source.
void WarnOtherLayer(int id, const char* source, const char* fallback) {
  static std::set<std::pair<int, const char*>> logged;
  if (!logged.insert({id, source}).second) return;
  std::string line("Refill: ");
  line += std::string(source) + " gives " + std::string(EIDName(static_cast<EID>(id))) +
          ", which does not sit on the plain layer; " + fallback;
  engine::Log::Warning(line);
}

// Makes and enters one block of `info` above `start`, n cells behind it. Nothing when the
// factory has no block of the kind, or when the kind is off the plain layer: such a block would
// wait above its START cell for good, and the cell, still open, would take another at every
// refill without end.
GameBlock* Enter(BlockManager& registry, GameTile& start, int n, const BlockInfo& info) {
  if (!IsNormalLayer(info.ID)) {
    WarnOtherLayer(info.ID, "the spawn table", "nothing enters and the START cell's filling ends for that refill");
    return nullptr;
  }
  GameBlock* block = registry.GetGameBlockOrNull(static_cast<EID>(info.ID));
  if (!block) return nullptr;
  block->Init();
  block->Setting(static_cast<EColor>(info.color), static_cast<EID>(info.ID), info.HP, info.ETC);
  block->SetProperty(RecordOf(info.ID));
  block->SetStartTile(&start, n);
  block->ApplySprite(0);
  return block;
}

// The colour of a block drawn from the spawn table. A colour the table does not use is replaced
// by one the table does use: drawing from the first k colours would bring colours into a stage
// that spawns, say, only yellow, green and blue, and nothing at all when there is no colour.
int PlainColor(const StageInfo& info, int drawn) {
  const int count = info.GetColorCount();
  if (count == 0 || info.HasColor(drawn)) return drawn;
  return info.GetColorAt(engine::Random::Range(0, count));
}

GameBlock* PlainBlock(StageRules& stage, BlockManager& registry, GameTile& start, int n) {
  const BlockInfoPtr info = stage.GetBlockInfo();
  if (!info) return nullptr;
  BlockInfo entered = *info;
  if (info->ID == static_cast<int>(EID::GIFTBOX)) {
    entered = BlockInfo(static_cast<int>(EID::GIFTBOX), static_cast<int>(EColor::NONE), 3, info->ETC);
  } else {
    entered.color = PlainColor(stage.GetStageInfo(), info->color);
  }
  GameBlock* block = Enter(registry, start, n, entered);
  if (block) block->exceptionVector = {};
  return block;
}

// Such a drop-table row gives the tile's base block instead.
bool IsUsableRow(const BlockInfo& chosen) {
  if (IsNormalLayer(chosen.ID)) return true;
  WarnOtherLayer(chosen.ID, "a special-tile drop row", "the tile's base block enters instead");
  return false;
}

}  // namespace

GameBlock* TileManager::SpecialTileBlock(StageRules& stage, BlockManager& registry, GameTile& start, int n) {
  const BlockInfoPtr base = stage.GetBlockInfo();
  if (!base) return nullptr;
  const SpecialTileItemList* lists = SpecialTileItemList::GetInstance();
  const auto table = lists ? lists->GetSpecialItems(start.SpecialTileValue) : std::nullopt;
  const bool relicTile = start.SpecialTileValue == 1 || start.SpecialTileValue == 2;
  if (relicTile && !table) return Enter(registry, start, n, BlockInfo(base->ID, base->color, 1, 0));

  BlockInfo chosen(static_cast<int>(EID::NONE), static_cast<int>(EColor::NONE), 1, 0);
  if (table) {
    const int r = engine::Random::Range(0, 100);
    if (const SpecialItemStatus* row = SpecialTileItemList::Roll(*table, r, relicTile, _dropReclicCount)) {
      chosen = *row->blockInfo;
    }
  }
  chosen.color = SpecialTileItemList::ChosenColor(chosen, base->color);
  const bool none = chosen.ID == static_cast<int>(EID::NONE) || !IsUsableRow(chosen);
  BlockInfo result = (none || stage.IsStageClear()) ? *base : chosen;
  const int relic3 = static_cast<int>(EID::DROP_RELIC3);
  if (relicTile) {
    if (stage.IsMissionClear(EID::DROP_RELIC3)) result = *base;
    int missing = -1;
    for (const MissionKindPtr& mission : stage.GetMissions()) {
      if (mission->ID == relic3) missing = mission->count;  // the last mission of the kind
    }
    if (missing >= 0) {
      const int limit = std::max(missing / 2, 1);
      if (static_cast<int>(registry.GetBlocksToUseID(EID::DROP_RELIC3).size()) >= limit) {
        _dropReclicCount = 0;
        if (result.ID == relic3) result = *base;
      }
    } else if (result.ID == relic3) {
      result = *base;
    }
    if (result.ID == relic3) _dropReclicCount = 0;
    return Enter(registry, start, n, result);
  }
  GameBlock* block = Enter(registry, start, n, result);
  if (block) block->AttachSpecialOverlay();
  return block;
}

void TileManager::EnterRelic(StageRules& stage, BlockManager& registry) {
  EID relic = EID::NONE;
  if (IsOpenMission(stage, EID::DROP_RELIC1) && registry.RelicCoolTime1 < 1) relic = EID::DROP_RELIC1;
  // DROP_RELIC2 wins; DROP_RELIC1 comes at a later refill.
  if (IsOpenMission(stage, EID::DROP_RELIC2) && registry.RelicCoolTime2 < 1) relic = EID::DROP_RELIC2;
  if (relic == EID::NONE) return;
  std::vector<GameTile*> candidates;
  for (GameTile* start : StartTiles()) {
    if (start->IsCreateBlock() && !start->IsSpecialTile) candidates.push_back(start);
  }
  if (candidates.empty()) return;
  GameTile* cell = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  const int id = static_cast<int>(relic);
  if (!Enter(registry, *cell, 1, BlockInfo(id, static_cast<int>(EColor::NONE), 1, 0))) return;
  (relic == EID::DROP_RELIC2 ? registry.RelicCoolTime2 : registry.RelicCoolTime1) = 2;
}

void TileManager::CreateBlock() {
  StageRules* stage = StageRules::GetInstance();
  BlockManager* registry = BlockManager::GetInstance();
  if (!stage || !registry) return;
  EnterRelic(*stage, *registry);
  for (GameTile* start : StartTiles()) {
    int n = 0;
    while (start->IsCreateBlock()) {
      ++n;
      GameBlock* block = start->IsSpecialTile ? SpecialTileBlock(*stage, *registry, *start, n)
                                              : PlainBlock(*stage, *registry, *start, n);
      if (!block) break;
    }
  }
}

bool TileManager::CheckRelicDrop() const {
  for (const auto& handle : RelicTargets()) {
    const GameTile* cell = handle.Get();
    if (!cell) continue;
    const GameBlock* normal = cell->NormalBlock();
    if (normal && IsDropRelic(normal->ID()) && !normal->IsDropMoving() && IsUncovered(cell)) return true;
  }
  return false;
}

bool TileManager::RelicRemove() {
  bool result = false;
  for (const auto& handle : RelicTargets()) {
    GameTile* cell = handle.Get();
    if (!cell) continue;
    GameBlock* normal = cell->NormalBlock();
    if (!normal) continue;
    // Asked at every frame of a drop: the block's kind, read first, rules out nearly every cell.
    const bool dropRelic = IsDropRelic(normal->ID()) || normal->ID() == EID::DROP_RELIC3;
    if (!dropRelic && normal->ID() != EID::BIG_RELIC) continue;
    if (normal->IsDropMoving() || !IsUncovered(cell)) continue;
    if (dropRelic) {
      normal->Remove();
      cell->RemoveBlock(normal);
      result = true;
      normal->Clear();
    } else {
      // Only the big relic standing on this cell reports its collection; another big object
      // that happens to be clear says nothing about this cell.
      for (const BigEntry& entry : bigObjectDictionary) {
        BigObject* big = entry.object.Get();
        if (!big) continue;
        const bool here =
            std::any_of(entry.parts.begin(), entry.parts.end(),
                        [cell](const engine::Handle<GameBlock>& part) { return part && part->Tile() == cell; });
        if (!here) continue;
        result = result || big->isClear;
        big->Clear();
        break;
      }
    }
  }
  return result;
}

}  // namespace game

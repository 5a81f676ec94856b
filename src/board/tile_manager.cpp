/*
 * Answers lookups on the built board and looks after the marks that last for a pop, a drop step or
 * an explosion. The registries hold handles, so a cell or object that is gone reads as null and is
 * left out of the answer. The Note methods record a cell as its mark goes on, and the matching
 * clear or query then visits those cells alone instead of the whole board. A big object is one
 * entry together with its part blocks: a hit on a part is passed to the object owning it, and
 * BigClear removes entry, parts and object together.
 */
#include "board/tile_manager.h"

#include <algorithm>

#include "blocks/big/big_object.h"
#include "blocks/big/gear.h"
#include "blocks/big/tablet.h"
#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/rail.h"
#include "engine/core/world.h"

namespace game {

namespace {

// Keeps the order of the handles but skips those whose object is gone, so the result can be
// shorter and its indices need not match the source list: five handles with the second one gone
// give four pointers, the third object now at index 1.
template <class T>
std::vector<T*> Live(const std::vector<engine::Handle<T>>& handles) {
  std::vector<T*> live;
  live.reserve(handles.size());
  for (const auto& h : handles) {
    if (T* t = h.Get()) live.push_back(t);
  }
  return live;
}

}  // namespace

TileManager::TileManager() = default;
TileManager::~TileManager() = default;

GameTile* TileManager::GetTileOrNull(CellPosition p) const {
  // The bounds are tested per axis because the flat index alone would wrap to another row: on a
  // board 9 wide, (-1, 1) would give index 8, the last cell of row 0.
  if (p.x < 0 || p.y < 0 || p.x >= gridWidth || p.y >= gridHeight) return nullptr;
  return tileGrid[static_cast<std::size_t>(p.y * gridWidth + p.x)].Get();
}

engine::Vector3 TileManager::GetTilePosition(int x, int y) const {
  const GameTile* cell = GetTileOrNull({x, y});
  // A missing cell answers the zero vector, which a caller cannot tell from a cell that really
  // stands at the origin.
  return cell ? cell->GetPosition() : engine::Vector3{};
}

GameTile* TileManager::GetConnectedTileOrNull(int x, int y, EDirection direction) const {
  // The starting cell must exist too: a step from outside the board answers null even when it
  // would land on a cell.
  if (!GetTileOrNull({x, y})) return nullptr;
  return GetTileOrNull(CellPosition{x, y} + CellPosition::Step(direction));
}

engine::SpritePtr TileManager::GetTileSpriteOrNull(int kind) const {
  if (kind < 0 || static_cast<std::size_t>(kind) >= tileSprites.size()) return nullptr;
  return tileSprites[static_cast<std::size_t>(kind)];
}

bool TileManager::IsAbleToMatchWhenSwap() const {
  BlockManager* registry = BlockManager::GetInstance();
  return registry && registry->BlastHintCheck() != nullptr;
}

std::vector<GameTile*> TileManager::Tiles() const {
  return Live(tileDictionary);
}
std::vector<GameTile*> TileManager::StartTiles() const {
  return Live(startTiles);
}
std::vector<GameTile*> TileManager::EndTiles() const {
  return Live(endTiles);
}
std::vector<Tablet*> TileManager::Tablets() const {
  return Live(tablets);
}
std::vector<Gear*> TileManager::Gears() const {
  return Live(gears);
}
std::vector<Rail*> TileManager::Rails() const {
  return Live(rails);
}
std::vector<engine::GameObject*> TileManager::Tunnels() const {
  return Live(tunnels);
}
std::vector<engine::GameObject*> TileManager::EtcObjects() const {
  return Live(etcObjects);
}

engine::GameObject* TileManager::HorizontalBarricadeOrNull(CellPosition p) const {
  auto it = barricadesHorizontalObjs.find(p);
  return it == barricadesHorizontalObjs.end() ? nullptr : it->second.Get();
}

engine::GameObject* TileManager::VerticalBarricadeOrNull(CellPosition p) const {
  auto it = barricadesVerticalObjs.find(p);
  return it == barricadesVerticalObjs.end() ? nullptr : it->second.Get();
}

void TileManager::GameStart() {
  isMultiCameraWorkEnd = true;
  ShuffleOn = false;
  // True means no rail step is running; the member itself starts out false, so this call is what
  // opens a stage with the rails at rest.
  IsRailEnd = true;
  preMapNumber = 0;
}

void TileManager::TileBombEnd() {
  // Every drop step ends here: only the cells hit since the last clear carry the mark.
  for (const auto& handle : damagedCells) {
    if (GameTile* cell = handle.Get()) cell->SetIsDamagedThisTurn(false);
  }
  damagedCells.clear();
  // BigObjects() returns a list of its own, so the loop does not walk the registry while EndBomb
  // runs.
  for (BigObject* big : BigObjects()) big->EndBomb();
}

void TileManager::NoteDamaged(GameTile* cell) {
  // The same cell may be listed twice; clearing its mark a second time changes nothing, so no
  // search is made here.
  damagedCells.emplace_back(cell);
}

void TileManager::ClearBombCondition() {
  // Every pop ends here: only the cells marked since the last clear carry the mark.
  for (const auto& handle : bombActiveCells) {
    if (GameTile* cell = handle.Get()) cell->SetIsBombActive(false);
  }
  bombActiveCells.clear();
}

void TileManager::NoteBombActive(GameTile* cell) {
  bombActiveCells.emplace_back(cell);
}

// Prunes the mutable list while answering, so the call is const to its callers yet changes
// bombingCells.
bool TileManager::IsBombing() const {
  // Asked every frame by the loop's states: only cells that started a routine can answer yes,
  // and those whose routines have all ended leave the list.
  std::erase_if(bombingCells, [](const engine::Handle<GameTile>& h) {
    const GameTile* c = h.Get();
    return !c || !c->IsBombing();
  });
  return !bombingCells.empty();
}

void TileManager::NoteBombing(GameTile* cell) {
  // A cell stays listed until its routines end, so one that starts a second routine meanwhile must
  // not be added again.
  if (std::find(bombingCells.begin(), bombingCells.end(), cell) == bombingCells.end()) bombingCells.emplace_back(cell);
}

// The list is rebuilt at the first call after NoteRelicTarget, and the reference returned is to
// the member itself, so its contents change with that rebuild.
const std::vector<engine::Handle<GameTile>>& TileManager::RelicTargets() const {
  if (relicTargetsStale) {
    relicTargets.clear();
    for (const auto& handle : tileDictionary) {
      if (const GameTile* cell = handle.Get(); cell && cell->IsRelicTarget()) relicTargets.push_back(handle);
    }
    relicTargetsStale = false;
  }
  return relicTargets;
}

void TileManager::SwapReset() {
  for (GameTile* cell : Tiles()) cell->SetIsSwap(false);
}

std::vector<BigObject*> TileManager::BigObjects() const {
  std::vector<BigObject*> objects;
  for (const auto& entry : bigObjectDictionary) {
    if (BigObject* o = entry.object.Get()) objects.push_back(o);
  }
  return objects;
}

// The pointer leads into bigObjectDictionary and is good only until an entry is added or erased.
const TileManager::BigEntry* TileManager::FindBigEntry(const BigObject* bigObject) const {
  if (!bigObject) return nullptr;
  for (const auto& entry : bigObjectDictionary) {
    if (entry.object == bigObject) return &entry;
  }
  return nullptr;
}

// No value means the object is not registered; an empty list means it is registered but has no
// live part.
std::optional<std::vector<GameBlock*>> TileManager::SerchBigBlocks(const BigObject* bigObject) const {
  const BigEntry* entry = FindBigEntry(bigObject);
  if (!entry) return std::nullopt;
  return Live(entry->parts);
}

std::optional<std::vector<GameBlock*>> TileManager::GetBigObjectPartOrNull(const GameBlock* block) const {
  for (const auto& entry : bigObjectDictionary) {
    if (!entry.object) continue;
    for (const auto& part : entry.parts) {
      if (part == block) return Live(entry.parts);
    }
  }
  return std::nullopt;
}

GameBlock* TileManager::GetLeftTopBlockInBigObjOrNull(const BigObject* bigObject) const {
  const BigEntry* entry = FindBigEntry(bigObject);
  if (!entry) return nullptr;
  const auto parts = Live(entry->parts);
  // PlaceBigParts lists the parts column by column from the top-left cell, so the first live part
  // is the top-left block as long as that block exists.
  return parts.empty() ? nullptr : parts.front();
}

void TileManager::BigSidePop(const GameBlock* block, EColor color, EDirection direction) {
  BigObject* hit = nullptr;
  for (const auto& entry : bigObjectDictionary) {
    for (const auto& part : entry.parts) {
      if (part == block) hit = entry.object.Get();
    }
  }
  // The pop runs after the search loop has ended, so the registry may change during it, as when
  // BigClear erases the entry. The struck part's cell goes along to tell the object where it was
  // hit.
  if (hit && block->Tile()) hit->SidePop(color, direction, block->Tile()->Matrix());
}

void TileManager::BigBombPop(const GameBlock* block) {
  BigObject* hit = nullptr;
  for (const auto& entry : bigObjectDictionary) {
    for (const auto& part : entry.parts) {
      if (part == block) hit = entry.object.Get();
    }
  }
  if (hit && block->Tile()) hit->BombPop(block->Tile()->Matrix());
}

bool TileManager::CheckEndBigAnim() const {
  const auto objects = BigObjects();
  // With no big objects on the board this is true, so nothing waits for them.
  return std::all_of(objects.begin(), objects.end(), [](const BigObject* o) { return o->IsEndAnim; });
}

void TileManager::BigClear(BigObject* bigObject) {
  auto it = std::find_if(bigObjectDictionary.begin(), bigObjectDictionary.end(),
                         [bigObject](const BigEntry& e) { return e.object == bigObject; });
  if (!bigObject || it == bigObjectDictionary.end()) return;
  // The parts are copied out before the erase, which invalidates the iterator. With the entry gone
  // first, lookups no longer find the object while its parts leave their cells and are cleared;
  // the object itself goes last.
  const auto parts = Live(it->parts);
  bigObjectDictionary.erase(it);
  for (GameBlock* part : parts) {
    if (GameTile* cell = part->Tile()) cell->RemoveBlock(part);
    part->Clear();
  }
  world().Destroy(&bigObject->gameObject());
}

// Only takes the tablet off the list; the object and its big-object entry are left to BigClear.
void TileManager::TabletClear(Tablet* tablet) {
  auto it = std::find_if(tablets.begin(), tablets.end(), [tablet](const auto& h) { return h == tablet; });
  if (it != tablets.end()) tablets.erase(it);
}

bool TileManager::IsPreViewTile(const GameTile* cell) const {
  return cell && IsInPreView(cell->Matrix());
}

}  // namespace game

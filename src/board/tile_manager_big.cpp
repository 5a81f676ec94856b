// Placing the big objects of a stage: the footprint (a tablet's from its variant), the check
// that it lies on the board and takes no cell of another big object, the object and one part
// block on every cell of it, and what a tablet or a gear needs beyond that.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "blocks/big/big_object.h"
#include "blocks/big/gear.h"
#include "blocks/big/tablet.h"
#include "blocks/big/tablet_container.h"
#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "blocks/obstacles/gear_core.h"
#include "board/game_tile.h"
#include "board/map_entry.h"
#include "board/tile_manager.h"
#include "engine/core/world.h"
#include "foundation/data_container.h"

namespace game {

// Footprint and overlap are settled before anything is created, so an entry refused by them leaves
// no object and no part behind. The parts come before the tablet or gear setup, which works on an
// object already in place.
void TileManager::PlaceBigObject(const StageObject& entry, std::size_t k) {
  const CellPosition at{entry.x, entry.y};
  const EID id = static_cast<EID>(entry.id);
  BlockManager* registry = BlockManager::GetInstance();
  if (!registry) return;
  const std::optional<CellPosition> size = BigFootprint(entry, k);
  if (!size) return;
  const DataContainer* data = DataContainer::GetInstance();
  const BlockProperty* record = data ? data->GetObstacleDataOrNULL(entry.id) : nullptr;
  // Without a property record the overlap is looked for on the NORMAL layer.
  if (!BigFootprintIsFree(entry, k, *size, record ? record->depth : EDepth::NORMAL)) return;
  engine::GameObject* obj = registry->GetBigObject(id);
  BigObject* big = obj ? obj->GetComponent<BigObject>() : nullptr;
  if (!big) {
    // An object made without a BigObject component is destroyed here, since nothing would register
    // it and it would stay in the scene.
    if (obj) world().Destroy(obj);
    LogEntry(buildStage, k, entry, "no big-object template serves this kind");
    return;
  }
  GameTile* cell = GetTileOrNull(at);
  // A big relic is placed in world space and not parented, so it does not follow the transform of
  // its first cell; the other kinds hang under that cell. The offset of 0.4 is half of the default
  // 0.8 cell, which moves the object from the centre of its top-left cell to the centre of a 2 x 2
  // footprint.
  if (id == EID::BIG_RELIC) {
    obj->transform().SetPosition(cell->GetPosition() + engine::Vector3{0.4f, -0.4f, 0.f});
  } else {
    obj->transform().SetParent(&cell->transform(), false);
    obj->transform().SetLocalPosition({0.4f, -0.4f, 0.f});
  }
  big->Setting(static_cast<EColor>(entry.color), at, *size);
  PlaceBigParts(*big, entry, k, *size, record);

  if (auto* tablet = dynamic_cast<Tablet*>(big); tablet && id == EID::TABLET) SetUpTablet(*tablet, entry, *size);
  if (auto* gear = dynamic_cast<Gear*>(big); gear && id == EID::GEAR) SetUpGear(*gear, entry, k);
}

// Sizes come from the block manager except for a tablet, whose hp field selects the variant and so
// the size.
std::optional<CellPosition> TileManager::BigFootprint(const StageObject& entry, std::size_t k) const {
  const EID id = static_cast<EID>(entry.id);
  const BlockManager* registry = BlockManager::GetInstance();
  CellPosition size = registry ? registry->GetBigObjSize(id) : CellPosition{};
  if (id != EID::TABLET) return size;
  const TabletContainer* container = tabletContainer.Get();
  if (!container || !container->HasVariant(entry.hp)) {
    LogEntry(buildStage, k, entry, "tablet variant " + std::to_string(entry.hp) + " does not exist");
    return std::nullopt;
  }
  size = container->GetSize(entry.hp);
  // These two values turn the tablet by 90 or 270 degrees in SetUpTablet, so width and height
  // change places: a 2 x 3 variant covers 3 x 2 cells. Both methods must agree on which values
  // turn it.
  if (entry.etc == 1 || entry.etc == 2) std::swap(size.x, size.y);
  return size;
}

bool TileManager::BigFootprintIsFree(const StageObject& entry, std::size_t k, CellPosition size,
                                     EDepth partLayer) const {
  const CellPosition at{entry.x, entry.y};
  for (int i = 0; i < size.x; ++i) {
    for (int j = 0; j < size.y; ++j) {
      const GameTile* covered = GetTileOrNull(at + CellPosition{i, j});
      if (!covered) {
        LogEntry(buildStage, k, entry,
                 "its " + std::to_string(size.x) + " x " + std::to_string(size.y) + " footprint leaves the board");
        return false;
      }
      // Taking a part's cell from a big object placed earlier would leave that one with holes.
      const GameBlock* taken = covered->GetBlockOrNULL(partLayer);
      // A plain block on the layer does not refuse the entry; only a part of a registered big
      // object does. The list found holds at least the block just read, so front() has something
      // to return.
      if (const auto other = taken ? GetBigObjectPartOrNull(taken) : std::nullopt) {
        LogEntry(buildStage, k, entry,
                 "its footprint overlaps the " + KindText(static_cast<int>(taken->ID())) + " at " +
                     CellText(other->front()->Tile()->Matrix()));
        return false;
      }
    }
  }
  return true;
}

void TileManager::PlaceBigParts(BigObject& big, const StageObject& entry, std::size_t k, CellPosition size,
                                const BlockProperty* record) {
  const CellPosition at{entry.x, entry.y};
  const EID id = static_cast<EID>(entry.id);
  BlockManager* registry = BlockManager::GetInstance();
  BigEntry registered{&big, {}};
  // Columns run outside and rows inside, so the first part made is the top-left one;
  // GetLeftTopBlockInBigObjOrNull relies on this order.
  for (int i = 0; i < size.x; ++i) {
    for (int j = 0; j < size.y; ++j) {
      GameBlock* part = registry->GetGameBlockOrNull(id);
      // A part that cannot be made is skipped, so the entry may hold fewer parts than the
      // footprint has cells.
      if (!part) continue;
      part->Init();
      part->Setting(static_cast<EColor>(entry.color), id, entry.hp, entry.etc);
      part->SetProperty(record);
      PutOnCell(part, GetTileOrNull(at + CellPosition{i, j}), buildStage, k, entry);
      part->ApplySprite(0);
      part->SetPosition();
      registered.parts.emplace_back(part);
    }
  }
  // The entry joins the registry once all its parts are on their cells, so lookups made during the
  // placing do not find it half filled.
  bigObjectDictionary.push_back(std::move(registered));
}

void TileManager::SetUpTablet(Tablet& tablet, const StageObject& entry, CellPosition size) {
  tablet.SetSprite(tabletContainer->GetSprite(entry.hp));
  float angle = 0.f;
  switch (entry.etc) {
    case 0:
      angle = 180.f;
      break;
    case 1:
      angle = 90.f;
      break;
    case 2:
      angle = 270.f;
      break;
    // Any other value leaves the tablet unturned at angle 0.
    default:
      break;
  }
  tablet.transform().SetLocalEulerAngles({0.f, 0.f, angle});
  // Replaces the 2 x 2 offset set by PlaceBigObject with the centre of the real footprint, using
  // the size after the swap: 3 x 2 gives (0.8, -0.4), and 1 x 1 gives (0, 0).
  tablet.transform().SetLocalPosition({-0.4f + 0.4f * size.x, 0.4f - 0.4f * size.y, 0.f});
  tablets.emplace_back(&tablet);
}

void TileManager::SetUpGear(Gear& gear, const StageObject& entry, std::size_t k) {
  const CellPosition at{entry.x, entry.y};
  std::vector<GameTile*> ring;
  // The eight outer cells of a 3 x 3 square, clockwise on the board from the top-left, so
  // neighbours in the list are neighbours on the ring. They are read without a null check, which
  // needs a footprint check that covered the whole square.
  for (CellPosition offset : {CellPosition{0, 0}, CellPosition{1, 0}, CellPosition{2, 0}, CellPosition{2, 1},
                              CellPosition{2, 2}, CellPosition{1, 2}, CellPosition{0, 2}, CellPosition{0, 1}}) {
    ring.push_back(GetTileOrNull(at + offset));
  }
  for (const GameTile* cell : ring) {
    // Such a cell is only logged here; AddTiles still receives all eight.
    if (cell->TileKind() != ETileKind::LADDER && cell->TileKind() != ETileKind::VOID) continue;
    LogEntry(buildStage, k, entry, "its ring cell " + CellText(cell->Matrix()) + " holds no block",
             "the ring turns without it");
  }
  gear.AddTiles(ring);
  // One whole cell right and down from the top-left cell, which is the middle of the 3 x 3 square.
  gear.transform().SetLocalPosition({0.8f, -0.8f, 0.f});
  BlockManager* registry = BlockManager::GetInstance();
  auto* core = dynamic_cast<GearCore*>(registry->GetGameBlockOrNull(EID::GEAR_CORE));
  if (!core) {
    LogEntry(buildStage, k, entry, "no gear core could be made, so the gear does not turn");
    // The gear keeps its big-object entry but never enters gears, so Gears() does not list it.
    return;
  }
  const DataContainer* data = DataContainer::GetInstance();
  core->Init();
  core->Setting(EColor::NONE, EID::GEAR_CORE, 1, 0);
  core->SetProperty(data ? data->GetObstacleDataOrNULL(static_cast<int>(EID::GEAR_CORE)) : nullptr);
  PutOnCell(core, GetTileOrNull(at + CellPosition{1, 1}), buildStage, k, entry);
  core->ApplySprite(0);
  core->SetPosition();
  // Only an etc of 1 passes false; 0 and every other value pass true.
  gear.Setting(core, entry.etc != 1);
  gears.emplace_back(&gear);
}

}  // namespace game

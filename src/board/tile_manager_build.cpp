// Map building: a stage record becomes a board of cells with their blocks, markers and objects,
// and the start board is rearranged until a tappable group exists. Stage files are outside
// input, so an entry the board cannot hold is logged with the stage and the entry and skipped.

#include <algorithm>
#include <string>

#include "blocks/big/gear.h"
#include "blocks/block_kind_table.h"
#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "blocks/obstacles/iron_block_blind_block.h"
#include "board/game_tile.h"
#include "board/map_entry.h"
#include "board/rail.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "foundation/data_container.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/e_color.h"
#include "foundation/play_state.h"
#include "foundation/stage_encoding.h"
#include "foundation/stage_map_data.h"

namespace game {

namespace {

// Cells along one side of a sub-map. It turns sub-map numbers into cell numbers: sub-map column 1,
// row 2 has its top left cell at (9, 18).
constexpr int kSubMap = 9;
// The pass number is compared with > after the pass has run, so passes 0 to 1001 can run before
// BuildShuffle gives up.
constexpr int kLastShufflePass = 1000;

// The log of the stage being built: a stage file may hold thousands of entries the board cannot
// take, and only the first few of them are logged one by one.
engine::BoundedLog* buildLog = nullptr;

}  // namespace

// Stage number -1 stands for the editor's working stage and gets no number in the text; 12 gives
// "Stage 12".
std::string StageName(int stage) {
  std::string text = stage == -1 ? "Editor stage" : "Stage ";
  if (stage != -1) text += std::to_string(stage);
  return text;
}

// While SettingTile runs, the line goes to its bounded log, which limits how many are written. At
// other times buildLog is null and the line goes straight to the engine's log.
void BuildWarning(const std::string& line) {
  if (buildLog) {
    buildLog->Write(line);
  } else {
    engine::Log::Warning(line);
  }
}

std::string CellText(CellPosition p) {
  std::string text(1, '(');
  text += std::to_string(p.x);
  text += ", ";
  text += std::to_string(p.y);
  text += ')';
  return text;
}

// Falls back to the bare number when the id has no name, so a bad id from a stage file can still
// be found in the log: an unnamed 4000 reads "kind 4000".
std::string KindText(int id) {
  const std::string_view name = EIDName(static_cast<EID>(id));
  if (!name.empty()) return std::string(name);
  std::string text = "kind ";
  text += std::to_string(id);
  return text;
}

namespace {

// Degrees about the z axis. The marker art is drawn for a cell that drops DOWN, so DOWN and any
// direction not listed need no turn.
float MarkerAngle(EDirection d) {
  switch (d) {
    case EDirection::UP:
      return 180.f;
    case EDirection::LEFT:
      return 270.f;
    case EDirection::RIGHT:
      return 90.f;
    default:
      return 0.f;
  }
}

// A cell marker's local position by the cell's drop direction: `side` away from the centre on
// the downstream side (a negative side puts it upstream), `vertical` for the up and down rows.
engine::Vector3 MarkerOffset(EDirection d, float side, float vertical) {
  // With side and vertical both 0.42, a cell dropping DOWN gives (0, -0.42) and one dropping LEFT
  // gives (-0.42, 0). With both at -0.42 the same cells give (0, 0.42) and (0.42, 0), the edge the
  // blocks come in by.
  switch (d) {
    case EDirection::UP:
      return {0.f, vertical, 0.f};
    case EDirection::LEFT:
      return {-side, 0.f, 0.f};
    case EDirection::RIGHT:
      return {side, 0.f, 0.f};
    default:
      return {0.f, -vertical, 0.f};
  }
}

// The spawn draw repeats until it gives a plain block; that only ends when one can come out.
bool CanDrawPlainBlock(const StageInfo& info) {
  const auto& table = info.GetBlocks();
  float total = 0.f;
  for (const auto& [entry, weight] : table) total += weight;
  // When no weight is positive in total, the answer rests on the first entry alone; an empty table
  // gives false.
  if (total <= 0.f) return !table.empty() && table.front().first->ID == static_cast<int>(EID::NORMAL);
  return std::any_of(table.begin(), table.end(),
                     [](const auto& e) { return e.first->ID == static_cast<int>(EID::NORMAL) && e.second > 0.f; });
}

}  // namespace

// During a build this hands back the record SettingTile holds, so each step reads the same one.
// Outside a build it looks the record up by the current stage number, and it returns null when
// there is no data container.
std::shared_ptr<const StageMapData> TileManager::BuildRecord() const {
  if (buildRecord) return buildRecord;
  const DataContainer* data = DataContainer::GetInstance();
  const StageRules* stage = StageRules::GetInstance();
  if (!data) return nullptr;
  return data->GetMapDataOrNULL(stage ? stage->RecordNumber() : PlayState::Of(world()).StageNumber);
}

// Builds the whole board in a fixed order: the sub-map layout first, then the cells, their links,
// the objects and blocks, and last the shuffle. Each step reads what the earlier ones stored in
// the members. Without a record no cells are placed, but the closing steps still run.
void TileManager::SettingTile() {
  tileStartPosition = {-3.2f, 1.7f};
  cameraPositionValue.y = 0.14f;
  tileStartPosition += cameraPositionValue;
  tileSize = tileSpriteSize * 0.01f;

  const StageRules* stage = StageRules::GetInstance();
  buildStage = stage ? stage->RecordNumber() : PlayState::Of(world()).StageNumber;
  engine::BoundedLog log(engine::LogLevel::Warning, StageName(buildStage));
  // Points buildLog at the local log for the length of this call. It is declared after the log, so
  // it is destroyed first and buildLog is null again before the log goes, on every way out.
  struct LogDuringBuild {
    explicit LogDuringBuild(engine::BoundedLog& log) { buildLog = &log; }
    ~LogDuringBuild() { buildLog = nullptr; }
  } logDuringBuild(log);
  const DataContainer* data = DataContainer::GetInstance();
  buildRecord = data ? data->GetMapDataOrNULL(buildStage) : nullptr;
  if (buildRecord) {
    const StageMapData& record = *buildRecord;
    // The tens digit counts sub-map columns and the units digit rows: 23 is 2 across and 3 down, a
    // board of 18 x 27 cells.
    int cols = record.mapSize / 10;
    int rows = record.mapSize % 10;
    if (cols < 1 || cols > 3 || rows < 1 || rows > 3) {
      BuildWarning(StageName(buildStage) + ": mapSize " + std::to_string(record.mapSize) +
                   " is not 11 to 33; the board is built as one 9 x 9 sub-map");
      cols = rows = 1;
    }
    map99Matrix = {cols, rows};
    multimapOrder.clear();
    for (std::size_t i = 0; i < record.multimapOrder.size(); ++i) {
      const int id = record.multimapOrder[i];
      // A sub-map id is coded like mapSize but counts from 0: 12 is column 1, row 2. On a 2 x 3
      // board 12 passes, while 20 fails because column 2 does not exist.
      if (id >= 0 && id / 10 < cols && id % 10 < rows) {
        multimapOrder.push_back(id);
      } else {
        BuildWarning(StageName(buildStage) + ": multimapOrder[" + std::to_string(i) + "] = " + std::to_string(id) +
                     " is no sub-map of this board; skipped");
      }
    }
    // The list must hold at least one id from here on, because front() is read below and is
    // undefined on an empty vector.
    if (multimapOrder.empty()) {
      BuildWarning(StageName(buildStage) + ": multimapOrder names no sub-map of this board; play starts on sub-map 0");
      multimapOrder.push_back(0);
    }
    // A board played on one sub-map is centred by its filled cells. This has to come before
    // PlaceCells, which derives each cell's position from tileStartPosition.
    if (multimapOrder.size() == 1) {
      const CellPosition b = GetTileBalence();
      tileStartPosition += {b.x * tileSize.x * 0.5f, b.y * tileSize.y * 0.5f};
    }
    const int first = multimapOrder.front();
    preViewMap_leftTopTile_matrix = {(first / 10) * kSubMap, (first % 10) * kSubMap};
    // Cells must exist before they can be linked, and SettingBlock rejects an object whose cell is
    // not in the grid, so these calls cannot change places.
    PlaceCells(record);
    ConnectTile();
    SettingBlock();
    ConnectEndToStartTile();
  }
  BlockManager* registry = BlockManager::GetInstance();
  // The board is shuffled only when the hint check finds nothing to tap; a start board that
  // already has a move keeps the layout it was given.
  if (registry && !registry->BlastHintCheck_Bool()) BuildShuffle();
  if (registry) registry->ClearPopCondition();
  settingBlockList.clear();
  // Ends the build's hold on the record. Later calls of BuildRecord look it up afresh and so
  // follow a change of stage.
  buildRecord.reset();
  if (isAnotherDirection) ShowGravity();
}

// Fills tileGrid row by row from the top left, so cell (x, y) sits at x + gridWidth * y; on an 18
// wide board (2, 1) is index 20. Cells also go into tileDictionary, and START and END cells into
// lists of their own.
void TileManager::PlaceCells(const StageMapData& record) {
  gridWidth = map99Matrix.x * kSubMap;
  gridHeight = map99Matrix.y * kSubMap;
  // Every slot starts out empty, and stays so if no cell object can be had for it; lookups must
  // therefore allow for a missing cell.
  tileGrid.assign(static_cast<std::size_t>(gridWidth * gridHeight), {});
  const std::size_t cells = tileGrid.size();
  if (record.tiles.size() < cells) {
    BuildWarning(StageName(buildStage) + ": tiles has " + std::to_string(record.tiles.size()) + " entries for " +
                 std::to_string(cells) + " cells; the missing cells are left VOID");
  }
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  for (int y = 0; y < gridHeight; ++y) {
    for (int x = 0; x < gridWidth; ++x) {
      engine::GameObject* obj = pool ? pool->GetObjectForType("GameTile", true) : nullptr;
      GameTile* cell = obj ? obj->GetComponent<GameTile>() : nullptr;
      if (!cell) continue;
      obj->transform().SetParent(&transform(), false);
      // Rows count downwards while the y axis points up, hence the minus on y.
      obj->transform().SetLocalPosition(
          {tileStartPosition.x + x * tileSize.x, tileStartPosition.y - y * tileSize.y, 0.f});
      const std::size_t index = static_cast<std::size_t>(x + gridWidth * y);
      // A cell the file does not name is VOID and falls DOWN, as on a plain board.
      int value = index < record.tiles.size() ? record.tiles[index] : EncodeTile(ETileKind::VOID, EDirection::DOWN);
      // The tens hold the drop direction and the units the kind: 23 is direction 2, kind 3. A
      // negative value keeps direction 0 and a negative kind, so the check below rejects it; 41 is
      // rejected for direction 4.
      int direction = value >= 10 ? value / 10 : 0;
      int kind = value - 10 * direction;
      if (kind < 0 || kind > static_cast<int>(ETileKind::LADDER) || direction > 3) {
        BuildWarning(StageName(buildStage) + ": tiles[" + std::to_string(index) + "] = " + std::to_string(value) +
                     " is no cell; the cell " + CellText({x, y}) + " is left VOID");
        kind = static_cast<int>(ETileKind::VOID);
        direction = static_cast<int>(EDirection::DOWN);
      }
      cell->Setting(x, y, static_cast<ETileKind>(kind), static_cast<EDirection>(direction));
      tileGrid[index] = cell;
      tileDictionary.emplace_back(cell);
      // One cell that does not drop DOWN is enough to have SettingTile call ShowGravity at the
      // end.
      if (static_cast<EDirection>(direction) != EDirection::DOWN) isAnotherDirection = true;
      if (cell->TileKind() == ETileKind::END) endTiles.emplace_back(cell);
      if (cell->TileKind() == ETileKind::START) startTiles.emplace_back(cell);
    }
  }
}

// Counts the void rows and columns at the edges of a 9 x 9 map and returns the difference between
// opposite sides, in half cells. With one void column on the left and three on the right, x is -1
// + 3 = 2, and SettingTile moves the board right by 2 * 0.5 = 1 cell.
CellPosition TileManager::GetTileBalence() const {
  // The same record the board is built from: the editor's working record in editor mode.
  const auto record = BuildRecord();
  if (!record) return {};
  auto isVoid = [&](int x, int y) {
    const std::size_t index = static_cast<std::size_t>(x + kSubMap * y);
    // The units digit alone decides, so a void cell counts as void whatever its direction. A cell
    // the record does not reach is void too, as in PlaceCells.
    return index >= record->tiles.size() || record->tiles[index] % 10 == static_cast<int>(ETileKind::VOID);
  };
  auto rowEmpty = [&](int y) {
    for (int x = 0; x < kSubMap; ++x) {
      if (!isVoid(x, y)) return false;
    }
    return true;
  };
  auto columnEmpty = [&](int x) {
    for (int y = 0; y < kSubMap; ++y) {
      if (!isVoid(x, y)) return false;
    }
    return true;
  };
  CellPosition b;
  // Each scan stops at the first row that holds a cell and covers at most four rows, so the middle
  // row is left out. On a board that is void throughout, the top gives 4 and the bottom takes 4
  // away, which leaves no shift.
  for (int y = 0; y <= 3 && rowEmpty(y); ++y) ++b.y;
  for (int y = 8; y >= 5 && rowEmpty(y); --y) --b.y;
  for (int x = 0; x <= 3 && columnEmpty(x); ++x) --b.x;
  for (int x = 8; x >= 5 && columnEmpty(x); --x) ++b.x;
  return b;
}

void TileManager::ConnectTile() {
  const auto cells = Tiles();
  for (GameTile* cell : cells) {
    const CellPosition m = cell->Matrix();
    // Neighbours are linked in all eight directions, diagonals included, though a cell's own drop
    // direction is one of the first four.
    for (int d = 0; d < 8; ++d) {
      if (GameTile* n = GetConnectedTileOrNull(m.x, m.y, static_cast<EDirection>(d))) {
        cell->ConnectTile(n, static_cast<EDirection>(d));
      }
    }
  }
  // A second pass, so that LineSetting runs when every cell already has its neighbours.
  for (GameTile* cell : cells) cell->LineSetting();
}

// Places the record's objects in file order, then fills the cells left over, and only then does
// the work that needs the full board: the hit point totals, the rail unions and the links of the
// blind blocks.
void TileManager::SettingBlock() {
  std::vector<CellPosition> excluded;
  std::vector<GameBlock*> blindBlocks;
  if (const auto record = BuildRecord()) {
    const std::vector<StageObject> entries = ReadStageObjects(*record);
    for (std::size_t k = 0; k < entries.size(); ++k) PlaceObject(entries[k], k, excluded, blindBlocks);
  }
  // Runs after all entries, because it tells a free cell by its lack of a normal block and by the
  // excluded list the entries have filled.
  RandomFill(excluded);
  if (const BlockManager* registry = BlockManager::GetInstance()) {
    PlayState& play = PlayState::Of(world());
    play.LavaCount.Reset();
    // The counter is the sum of hit points, not of blocks: two LAVA blocks with 1 and 3 hit points
    // give 4. BANDAGE is counted the same way.
    for (const GameBlock* b : registry->GetBlocksToUseID(EID::LAVA)) play.LavaCount.Raise(b->HP());
    play.BandageCount.Reset();
    for (const GameBlock* b : registry->GetBlocksToUseID(EID::BANDAGE)) play.BandageCount.Raise(b->HP());
  }
  SetRailUnion();
  // LinkCheck waits until here so that it sees the finished board rather than the part placed
  // before its own entry.
  for (GameBlock* b : blindBlocks) {
    if (auto* blind = dynamic_cast<IronBlockBlindBlock*>(b)) blind->LinkCheck();
  }
}

// Gives one line for a rejected or altered entry, such as "Stage 12, object entry 3 (kind 4000 at
// (4, 7)): " followed by the problem and by what is done instead. The entry number counts from 0.
void LogEntry(int stage, std::size_t k, const StageObject& e, const std::string& problem, std::string_view fallback) {
  BuildWarning(StageName(stage) + ", object entry " + std::to_string(k) + " (" + KindText(e.id) + " at " +
               CellText({e.x, e.y}) + "): " + problem + "; " + std::string(fallback));
}

// Sorts one entry by kind and passes it on to the big object, marker or block path. The checks
// come first because PlaceMarker and PlaceBlock look the cell up again and use it without a null
// test.
void TileManager::PlaceObject(const StageObject& entry, std::size_t k, std::vector<CellPosition>& excluded,
                              std::vector<GameBlock*>& blindBlocks) {
  const CellPosition at{entry.x, entry.y};
  if (!GetTileOrNull(at)) {
    LogEntry(buildStage, k, entry, "the cell is not on the board");
    return;
  }
  const EID id = static_cast<EID>(entry.id);
  // The sprite keys at 997 and above are kinds too, but no stage content.
  if (!FindBlockKind(id) || entry.id >= static_cast<int>(EID::NORMAL_ROCKET)) {
    LogEntry(buildStage, k, entry, "it names no kind a stage can place");
    return;
  }
  const BlockManager* registry = BlockManager::GetInstance();
  if (id == EID::BLANK) {
    // BLANK puts nothing on the board; it only keeps RandomFill away from the cell.
    excluded.push_back(at);
  } else if (id == EID::TABLET || (registry && registry->IsBigBlock(id))) {
    PlaceBigObject(entry, k);
  } else if (id == EID::TARGET_RELIC || id == EID::BARRICADE || id == EID::TUNNEL_ENTRANCE || id == EID::TUNNEL_EXIT ||
             id == EID::RAIL || id == EID::SPECIAL_TILE) {
    PlaceMarker(entry, k);
  } else {
    PlaceBlock(entry, k, excluded, blindBlocks);
  }
}

// Takes a marker from the pool and hangs it on the cell, so the position and angle are relative to
// that cell. Returns null when no marker can be had, which callers must allow for.
engine::GameObject* TileManager::MarkerOrNull(const char* name, GameTile* cell, engine::Vector3 local, float angle) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  engine::GameObject* marker = pool ? pool->GetObjectForType(name, false) : nullptr;
  if (!marker) return nullptr;
  marker->transform().SetParent(&cell->transform(), false);
  marker->transform().SetLocalPosition(local);
  marker->transform().SetLocalEulerAngles({0.f, 0.f, angle});
  return marker;
}

// Markers change or decorate a cell without being blocks on it. The entry's number fields are read
// differently for each kind, so hp or color here need not mean hit points or a colour.
void TileManager::PlaceMarker(const StageObject& entry, std::size_t k) {
  const CellPosition at{entry.x, entry.y};
  GameTile* cell = GetTileOrNull(at);
  const EDirection drop = cell->DropDirection();
  switch (static_cast<EID>(entry.id)) {
    case EID::TARGET_RELIC:
      // The cell becomes a target even if no arrow can be shown: the rule does not depend on the
      // marker.
      cell->MarkRelicTarget();
      MarkerOrNull("Arrow", cell, MarkerOffset(drop, 0.4f, 0.45f), MarkerAngle(drop));
      break;
    case EID::BARRICADE: {
      // An etc of 0 puts the barricade along the cell's top edge, turned by 90 degrees; any other
      // value puts it upright on the left edge. The two sorts are kept in separate maps under the
      // cell's position.
      const bool horizontal = entry.etc == 0;
      engine::GameObject* marker = horizontal ? MarkerOrNull("BarricadeObj", cell, {0.f, 0.4f, 0.f}, 90.f)
                                              : MarkerOrNull("BarricadeObj", cell, {-0.4f, 0.f, 0.f}, 0.f);
      if (!marker) break;
      (horizontal ? barricadesHorizontalObjs : barricadesVerticalObjs)[at] = marker;
      break;
    }
    case EID::TUNNEL_ENTRANCE:
    case EID::TUNNEL_EXIT: {
      // For a tunnel, etc holds the position of the other end. An entry sets the link on its own
      // cell only, so a tunnel known from both ends needs an entry at each.
      const CellPosition otherAt{CellX(entry.etc), CellY(entry.etc)};
      GameTile* other = GetTileOrNull(otherAt);
      if (!other) {
        LogEntry(buildStage, k, entry, "its other end " + CellText(otherAt) + " is not on the board");
        break;
      }
      const bool entrance = static_cast<EID>(entry.id) == EID::TUNNEL_ENTRANCE;
      if (entrance) {
        cell->SetExitTunnel(other);
      } else {
        cell->SetEntranceTunnel(other);
      }
      // The entrance sits on the side blocks leave by, the exit on the side they come in by.
      const float side = entrance ? 0.42f : -0.42f;
      if (engine::GameObject* marker = MarkerOrNull(entrance ? "TunnelEntrance" : "TunnelExit", cell,
                                                    MarkerOffset(drop, side, side), MarkerAngle(drop))) {
        tunnels.emplace_back(marker);
      }
      break;
    }
    case EID::RAIL: {
      engine::GameObject* obj = MarkerOrNull("Rail", cell, {}, 0.f);
      Rail* rail = obj ? obj->GetComponent<Rail>() : nullptr;
      if (!rail) break;
      RailOnMatrix record;
      record.matrix = at;
      record.property.power = entry.color;
      record.property.railKind = entry.hp;
      // An etc of 31 means order 3 with isRemove set; 30 is the same order without it. The power
      // and the kind of rail come from the color and hp fields.
      record.property.order = entry.etc / 10;
      record.property.isRemove = entry.etc % 10 == 1;
      rail->Setting(cell, record);
      rails.emplace_back(rail);
      break;
    }
    case EID::SPECIAL_TILE: {
      // The flag and value are set before the marker is fetched, so the cell works as a special
      // tile even when nothing can be drawn. The hp field picks the sprite.
      cell->IsSpecialTile = true;
      cell->SpecialTileValue = entry.etc;
      DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
      engine::GameObject* marker = pool ? pool->GetObjectForType("SpecialTile", false) : nullptr;
      if (!marker) break;
      const BlockManager* registry = BlockManager::GetInstance();
      if (auto* renderer = marker->GetComponent<engine::SpriteRenderer>(); renderer && registry) {
        renderer->sprite = registry->GetBlockSprite(EID::SPECIAL_TILE, EColor::NONE, entry.hp);
      }
      // This marker is placed in world space, one cell upstream less an overlap of 0.1: above a
      // cell that drops DOWN, to the right of one that drops LEFT.
      engine::Vector3 p = GetTilePosition(at.x, at.y);
      float angle = 0.f;
      switch (drop) {
        case EDirection::UP:
          p.y = p.y - tileSize.y + 0.1f;
          angle = 180.f;
          break;
        case EDirection::LEFT:
          p.x = p.x + tileSize.x - 0.1f;
          angle = 270.f;
          break;
        case EDirection::RIGHT:
          p.x = p.x - tileSize.x + 0.1f;
          angle = 90.f;
          break;
        default:
          p.y = p.y + tileSize.y - 0.1f;
          break;
      }
      marker->transform().SetPosition(p);
      marker->transform().SetLocalEulerAngles({0.f, 0.f, angle});
      etcObjects.emplace_back(marker);
      break;
    }
    default:
      break;
  }
}

// A stage that names two blocks of one layer on one cell keeps the later one; the earlier
// leaves the board instead of lingering without a cell.
void PutOnCell(GameBlock* block, GameTile* cell, int stage, std::size_t k, const StageObject& entry) {
  // The layer is the block's depth property, so the block must have its properties before it comes
  // here. Blocks of different depth share a cell undisturbed.
  if (GameBlock* earlier = cell->GetBlockOrNULL(block->Property().depth); earlier && earlier != block) {
    LogEntry(stage, k, entry,
             "the cell already holds a " + KindText(static_cast<int>(earlier->ID())) +
                 " on the same layer, which this entry replaces",
             "the earlier block leaves the board");
    cell->RemoveBlock(earlier);
    earlier->Clear();
  }
  block->SetTile(cell);
}

// Sets up one block from its entry: colour, hit points and properties first, then the cell, then
// sprite and position. A kind without a template is logged and leaves the cell as it was.
void TileManager::PlaceBlock(const StageObject& entry, std::size_t k, std::vector<CellPosition>& excluded,
                             std::vector<GameBlock*>& blindBlocks) {
  const CellPosition at{entry.x, entry.y};
  const EID id = static_cast<EID>(entry.id);
  BlockManager* registry = BlockManager::GetInstance();
  GameBlock* block = registry ? registry->GetGameBlockOrNull(id) : nullptr;
  if (!block) {
    LogEntry(buildStage, k, entry, "no block template serves this kind");
    return;
  }
  block->Init();
  EColor color = static_cast<EColor>(entry.color);
  const BlockKindRow* kind = FindBlockKind(id);
  // The kind table decides how the color field is read. Under Unchanged, or for a kind without a
  // row, the number is taken as it stands.
  const StageColour colourRule = kind ? kind->stageColour : StageColour::Unchanged;
  if (colourRule != StageColour::Unchanged) {
    if (entry.color == static_cast<int>(EColor::NONE)) {
      color = EColor::NONE;
    } else {
      settingBlockList.push_back(at);
    }
  }
  if (colourRule == StageColour::FixedOrDrawn) {
    if (color == EColor::NONE) {
      const StageRules* stage = StageRules::GetInstance();
      // The upper bound is not drawn: with 4 colours the result is 0 to 3. Without stage rules the
      // range is empty.
      color = static_cast<EColor>(engine::Random::Range(0, stage ? stage->GetBlockColorCount() : 0));
    } else {
      settingBlockList.push_back(at);
    }
  }
  // Keeps RandomFill from adding a plain block to this cell.
  if (id == EID::RELIC_IN_INVISIBLE_BOX) excluded.push_back(at);
  const DataContainer* data = DataContainer::GetInstance();
  int hp = entry.hp;
  // Only kinds with a positive maxHp are limited. With a maxHp of 3, an entry of 0 becomes 1 and
  // one of 5 becomes 3; for other kinds the number goes through unchecked.
  if (kind && kind->maxHp > 0 && hp < 1) {
    LogEntry(buildStage, k, entry, "an obstacle has at least 1 hit point, not " + std::to_string(hp), "it gets 1");
    hp = 1;
  } else if (kind && kind->maxHp > 0 && hp > kind->maxHp) {
    LogEntry(buildStage, k, entry,
             std::to_string(hp) + " hit points are more than this kind takes (" + std::to_string(kind->maxHp) + ")",
             "it gets " + std::to_string(kind->maxHp));
    hp = kind->maxHp;
  }
  block->Setting(color, id, hp, entry.etc);
  block->SetProperty(data ? data->GetObstacleDataOrNULL(entry.id) : nullptr);
  // Put on the cell once the layer is known, so the cell keeps one block per layer.
  PutOnCell(block, GetTileOrNull(at), buildStage, k, entry);
  block->ApplySprite(0);
  block->exceptionVector = {};
  block->SetPosition();
  block->AttachSpecialOverlay();
  // Remembered for the link pass at the end of SettingBlock, when the blocks around it are in
  // place too.
  if (id == EID::IRONBLOCKBLIND && dynamic_cast<IronBlockBlindBlock*>(block)) blindBlocks.push_back(block);
}

// Gives a plain block to each cell that has no normal block, is neither LADDER nor VOID and is not
// excluded. The weights of the stage's spawn table still decide the colours, as draws of other
// kinds are thrown away.
void TileManager::RandomFill(const std::vector<CellPosition>& excluded) {
  const StageRules* stage = StageRules::GetInstance();
  BlockManager* registry = BlockManager::GetInstance();
  if (!stage || !registry) return;
  const StageInfo& info = stage->GetStageInfo();
  // Must stay ahead of the loop below: with no plain entry to draw, the redraw would not end.
  if (!CanDrawPlainBlock(info)) {
    BuildWarning(StageName(buildStage) +
                 ": the spawn table has no NORMAL entry that can be drawn; the random fill leaves its cells empty");
    return;
  }
  const DataContainer* data = DataContainer::GetInstance();
  const BlockProperty* record = data ? data->GetObstacleDataOrNULL(static_cast<int>(EID::NORMAL)) : nullptr;
  for (GameTile* cell : Tiles()) {
    if (cell->NormalBlock() || cell->TileKind() == ETileKind::LADDER || cell->TileKind() == ETileKind::VOID) continue;
    if (std::find(excluded.begin(), excluded.end(), cell->Matrix()) != excluded.end()) continue;
    BlockInfoPtr drawn;
    do {
      drawn = info.GetRandomBlock();
    } while (drawn && drawn->ID != static_cast<int>(EID::NORMAL));
    // A draw that gives nothing ends the whole fill, not just this cell; cells filled so far keep
    // their blocks.
    if (!drawn) return;
    GameBlock* block = registry->GetGameBlockOrNull(EID::NORMAL);
    if (!block) continue;
    block->Setting(static_cast<EColor>(drawn->color), EID::NORMAL, 1, 0);
    block->SetProperty(record);
    block->ApplySprite(0);
    block->SetTile(cell);
    block->exceptionVector = {};
    block->SetPosition();
  }
}

// Deals the plain blocks out over the cells they already occupy until the board offers a match and
// has none ready to pop. Obstacles, special blocks and cells outside the preview stay as they are.
void TileManager::BuildShuffle() {
  BlockManager* registry = BlockManager::GetInstance();
  if (!registry) return;
  std::vector<std::pair<GameBlock*, GameTile*>> destination;
  for (int pass = 0;; ++pass) {
    destination.clear();
    std::vector<GameTile*> cells;
    std::vector<GameBlock*> blocks;
    for (GameTile* cell : Tiles()) {
      GameBlock* normal = cell->NormalBlock();
      if (!normal || normal->ID() != EID::NORMAL) continue;
      if (!IsPreViewTile(cell) || !cell->IsSwapAble(EDirection::NONE) || !cell->IsPopAble()) continue;
      blocks.push_back(normal);
      cells.push_back(cell);
    }
    for (GameBlock* block : blocks) {
      // Each cell is removed once drawn, so no two blocks get the same one. The lists start out
      // equally long, which leaves at least one cell for every draw.
      const int r = engine::Random::Range(0, static_cast<int>(cells.size()));
      block->SetTile(cells[static_cast<std::size_t>(r)]);
      destination.emplace_back(block, cells[static_cast<std::size_t>(r)]);
      cells.erase(cells.begin() + r);
    }
    // Both tests read the cells' blocks, so the trial layout has to be put on the cells first. The
    // pop state is cleared after each pass, whether or not it is accepted.
    const bool accepted = IsAbleToMatchWhenSwap() && !registry->PopCheck(false);
    registry->ClearPopCondition();
    // At the limit the last layout is kept even though it failed the tests; the cap keeps a board
    // that cannot be solved from hanging the build.
    if (accepted || pass > kLastShufflePass) break;
  }
  // Positions are set only for the final layout, so the trial passes do not move the blocks on
  // screen.
  for (auto& [block, cell] : destination) {
    block->SetTile(cell);
    block->SetPosition();
  }
}

// On a stage with a relic mission, makes every END cell a target when none of them is one yet. It
// needs the finished list of end cells, so it has to follow the build; a second call finds the
// targets and changes nothing.
void TileManager::RelicException() {
  const StageRules* stage = StageRules::GetInstance();
  if (!stage) return;
  const bool relicStage = stage->IsMissionBeing(EID::DROP_RELIC1) || stage->IsMissionBeing(EID::DROP_RELIC2) ||
                          stage->IsMissionBeing(EID::DROP_RELIC3) || stage->IsMissionBeing(EID::BIG_RELIC);
  if (!relicStage) return;
  const auto ends = EndTiles();
  if (std::any_of(ends.begin(), ends.end(), [](const GameTile* c) { return c->IsRelicTarget(); })) return;
  for (GameTile* end : ends) {
    end->MarkRelicTarget();
    const EDirection drop = end->DropDirection();
    MarkerOrNull("Arrow", end, MarkerOffset(drop, 0.4f, 0.4f), MarkerAngle(drop));
  }
}

// Takes the board down and puts the members back to their starting values so that SettingTile can
// build again. Objects are destroyed before the list that holds them is cleared, since the list is
// how they are found.
void TileManager::Clear() {
  // ClickBlock ignores taps while this is false, so a board cleared in the middle of a camera move
  // must not leave it that way.
  isMultiCameraWorkEnd = true;
  ShuffleOn = false;
  IsRailEnd = true;
  settingBlockList.clear();
  startTiles.clear();
  endTiles.clear();
  for (auto& entry : bigObjectDictionary) {
    entry.parts.clear();
    if (entry.object) world().Destroy(&entry.object->gameObject());
  }
  bigObjectDictionary.clear();
  for (GameTile* cell : Tiles()) {
    world().Destroy(&cell->gameObject());
    cell->Clear();
  }
  tileDictionary.clear();
  tileGrid.clear();
  bombingCells.clear();
  damagedCells.clear();
  relicTargets.clear();
  relicTargetsStale = true;
  gridWidth = gridHeight = 0;
  for (auto& lane : endToStartTiles) lane.clear();
  endToStartTiles.clear();
  firstLaneByCell.clear();
  gravityOrder.clear();
  for (auto& [at, marker] : barricadesVerticalObjs) {
    if (marker) world().Destroy(marker.Get());
  }
  barricadesVerticalObjs.clear();
  for (auto& [at, marker] : barricadesHorizontalObjs) {
    if (marker) world().Destroy(marker.Get());
  }
  barricadesHorizontalObjs.clear();
  for (Rail* rail : Rails()) world().Destroy(&rail->gameObject());
  rails.clear();
  railUnions.clear();
  for (Gear* gear : Gears()) world().Destroy(&gear->gameObject());
  gears.clear();
  for (engine::GameObject* obj : EtcObjects()) world().Destroy(obj);
  etcObjects.clear();
  tablets.clear();
  tunnels.clear();
  preMapNumber = 0;
  // A new board starts from these as a fresh one does.
  isAnotherDirection = false;
  _dropReclicCount = 0;
  // Ends routines still waiting, such as ItemCoroutine, which would otherwise wake up and act on
  // the next board.
  StopAllCoroutines();
}

}  // namespace game

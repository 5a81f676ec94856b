#pragma once
// The board of a stage: every cell by position, the drop lanes, and the registries of the other
// board objects (big objects, tablets, barricades, rails, gears, tunnel and extra markers).
// It builds the board from the stage record and tears it down again.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "board/rail_union.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "foundation/cell_position.h"
#include "foundation/e_color.h"
#include "foundation/e_depth.h"
#include "foundation/e_direction.h"
#include "foundation/e_tile_kind.h"
#include "foundation/e_use_item.h"
#include "foundation/eid.h"
#include "foundation/singleton.h"

namespace game {

class BigObject;
class BlockProperty;
class BlockManager;
class CameraWork;
class GameBlock;
class GameTile;
class Gear;
class Rail;
class StageRules;
class StageMapData;
class Tablet;
class TabletContainer;
struct StageObject;

class TileManager : public Singleton<TileManager> {
 public:
  TileManager();
  ~TileManager() override;

  // Scene data.
  engine::Vector2 cameraPositionValue{0.f, 0.f};
  engine::Vector2 tileSpriteSize{80.f, 80.f};
  engine::Handle<CameraWork> mainCamera;
  std::vector<engine::SpritePtr> tileSprites;
  engine::Handle<TabletContainer> tabletContainer;

  bool ShuffleOn = false;
  bool IsRailEnd = false;

  // --- Lookups ---
  GameTile* GetTileOrNull(CellPosition position) const;
  engine::Vector3 GetTilePosition(int x, int y) const;
  GameTile* GetConnectedTileOrNull(int x, int y, EDirection direction) const;
  bool IsExistEndToStartTile(const GameTile* cell) const;
  engine::SpritePtr GetTileSpriteOrNull(int kind) const;
  engine::Vector2 TileSize() const { return tileSize; }
  engine::Vector2 GetTileStartPosition() const { return tileStartPosition; }
  bool IsAbleToMatchWhenSwap() const;
  // Every cell in build order.
  std::vector<GameTile*> Tiles() const;

  // --- Turn marks ---
  void GameStart();
  void TileBombEnd();
  void ClearBombCondition();
  bool IsBombing() const;
  // A cell of the board started an explosion routine: IsBombing asks only such cells.
  void NoteBombing(GameTile* cell);
  // A cell was hit this turn: the end of a drop step clears the mark on such cells only.
  void NoteDamaged(GameTile* cell);
  // A cell's bomb mark went on: the end of a pop clears the mark on such cells only.
  void NoteBombActive(GameTile* cell);
  void SwapReset();

  // --- Big objects ---
  std::optional<std::vector<GameBlock*>> SerchBigBlocks(const BigObject* bigObject) const;
  std::optional<std::vector<GameBlock*>> GetBigObjectPartOrNull(const GameBlock* block) const;
  GameBlock* GetLeftTopBlockInBigObjOrNull(const BigObject* bigObject) const;
  void BigSidePop(const GameBlock* block, EColor color, EDirection direction);
  void BigBombPop(const GameBlock* block);
  bool CheckEndBigAnim() const;
  void BigClear(BigObject* bigObject);
  void TabletClear(Tablet* tablet);
  std::vector<BigObject*> BigObjects() const;

  // --- Map building ---
  void SettingTile();
  void RelicException();
  void Clear();
  CellPosition GetTileBalence() const;
  void ConnectTile();
  void SettingBlock();

  // --- Drop lanes ---
  void ConnectEndToStartTile();
  GameTile* GetPreviousTileOrNull(const GameTile* cell) const;
  GameTile* GetNextTileOrNull(const GameTile* cell) const;
  bool CheckBarricade(int x, int y, EDirection direction) const;
  void ShowGravity();
  // The lanes, downstream end first.
  std::vector<std::vector<GameTile*>> EndToStartTiles() const;

  // --- Gravity ---
  // The drop state's gate: every visit runs a gravity pass and a refill.
  bool DropCheck() const { return true; }
  // One gravity pass: every lane is walked upstream from its END cell, all lanes in step.
  void Drop();
  // Marks the blocks that can leave their cells (the scene's drop test).
  bool CheckDrop();
  // Some START cell can take a new block.
  bool IsAbleToCreateBlock() const;

  // --- Refill and relics ---
  // New blocks enter above every START cell that can take one and fall down its lane.
  void CreateBlock();
  bool CheckRelicDrop() const;
  // Collects the relics resting on relic-target cells; true when one was collected.
  bool RelicRemove();
  // A cell became a relic target: the relic passes list those cells again.
  void NoteRelicTarget() { relicTargetsStale = true; }

  // --- Shuffle, the tap and the boosters ---
  // Starts rearranging the plain blocks of the window until a group exists.
  void SetShuffleTile();
  // The arrangements the last shuffle made (51 may end it with a group, one more is the last).
  int ShuffleTries() const { return shuffleTries; }
  // Every tap on a block arrives here: while taps are open a booster chosen on the HUD is spent
  // on the block, or the tap is handed to the group logic. No tap lands while the camera moves
  // or tours, since the window is then not what the player sees.
  void ClickBlock(GameBlock* block);

  // --- Visible window ---
  bool IsPreViewTile(const GameTile* cell) const;
  // The cell (x, y) lies in the window; asked for every block by the group search.
  bool IsInPreView(CellPosition p) const {
    const CellPosition w = preViewMap_leftTopTile_matrix;
    return p.x >= w.x && p.x <= w.x + 8 && p.y >= w.y && p.y <= w.y + 8;
  }
  // The window's cells of that kind; whether a tablet, or a big object of that kind, has its
  // top-left cell in the window.
  int GetPreViewTile(ETileKind kind) const;
  bool IsTabletInPreViewTile() const;
  bool IsBigObjInPreViewTile(EID id) const;
  bool IsMultiMap() const { return multimapOrder.size() > 1; }
  bool IsMultiCameraWorkEnd() const { return isMultiCameraWorkEnd; }
  CellPosition PreViewLeftTop() const { return preViewMap_leftTopTile_matrix; }
  const std::vector<int>& MultimapOrder() const { return multimapOrder; }
  int PreMapNumber() const { return preMapNumber; }
  // A sub-map follows the one in play.
  bool HasNextMap() const { return preMapNumber + 1 < static_cast<int>(multimapOrder.size()); }
  // Moves the camera over 1 s to the window in play.
  void SetCameraPosition();
  // The window and the camera go on to the next sub-map of the play order.
  void GoNextMap();
  // The camera tours the sub-maps from the last to the first at stage start.
  void StartMultiCameraWork();
  // On a stage whose first mission brings relics of `kind` down: the window follows the relics
  // of the window toward the next sub-map (the camera with it) and the answer is true once they
  // have reached it. False for any other kind, on the last sub-map and with no relic in the window.
  bool CheckRelicMultimap(EID kind);
  // Window steps of 9 rows or columns, the camera following; no bound is applied.
  void Up();
  void Down();
  void Left();
  void Right();

  // --- Rails and gears (tile_manager_rails.cpp) ---
  // Builds the chains from the rail pieces of each order (one chain per head; a piece that joins
  // no other piece is left out), logging what does not join up.
  void SetRailUnion();
  // Starts the rail step; false when the board has no chain. IsRailEnd is true again once done.
  bool MovingRail();
  // Starts the gear step; IsRailEnd is true again once done.
  void MovingGear();

  // --- The tutorial's spotlight on cell (column, row) ---
  // Lifts (or lowers) the board objects that are not blocks: every barricade and tunnel mark,
  // the rails on the cell, the big object whose top-left cell it is, and a gear whose ring holds it.
  void SetSpecialHighlight(bool on, int column, int row);

  // --- Test controls of the scene ---
  // One gravity pass when some block can leave its cell; one refill when a START cell can take a
  // block; the shuffle.
  void DropTest();
  void CreateBlockTest();
  void ShuffleTest();

  // --- Side drops (nothing acts on their answers) ---
  // `target`, beside `basic`, gets no block from its own lane, so `basic`'s block could drop
  // into it sideways toward `direction`.
  bool CheckNotBlockState(const GameTile* target, const GameTile* basic, EDirection direction) const;
  // Evaluates the side-drop test for every blocked cell of every lane on the side `direction`
  // (RIGHT or LEFT of its drop direction); always false, changes nothing.
  bool CheckDirectionDrop(EDirection direction) const;

  // --- What the build left on the board ---
  CellPosition Map99Matrix() const { return map99Matrix; }
  bool IsAnotherDirection() const { return isAnotherDirection; }
  int GetDropRelicCount() const { return _dropReclicCount; }
  void SetDropRelicCount(int value) { _dropReclicCount = value; }
  std::vector<GameTile*> StartTiles() const;
  std::vector<GameTile*> EndTiles() const;
  std::vector<Tablet*> Tablets() const;
  std::vector<Gear*> Gears() const;
  std::vector<Rail*> Rails() const;
  const std::vector<RailUnion>& RailUnions() const { return railUnions; }
  engine::GameObject* HorizontalBarricadeOrNull(CellPosition p) const;
  engine::GameObject* VerticalBarricadeOrNull(CellPosition p) const;
  std::vector<engine::GameObject*> Tunnels() const;
  std::vector<engine::GameObject*> EtcObjects() const;

 private:
  struct BigEntry {
    engine::Handle<BigObject> object;
    std::vector<engine::Handle<GameBlock>> parts;
  };
  // Where a cell sits in the lanes, so lane walks do not scan every lane.
  struct LanePlace {
    int lane = -1;
    int index = -1;
  };

  std::shared_ptr<const StageMapData> BuildRecord() const;
  const BigEntry* FindBigEntry(const BigObject* bigObject) const;
  void PlaceCells(const StageMapData& record);
  void PlaceObject(const StageObject& entry, std::size_t k, std::vector<CellPosition>& excluded,
                   std::vector<GameBlock*>& blindBlocks);
  void PlaceBlock(const StageObject& entry, std::size_t k, std::vector<CellPosition>& excluded,
                  std::vector<GameBlock*>& blindBlocks);
  void PlaceBigObject(const StageObject& entry, std::size_t k);
  // The parts of PlaceBigObject (tile_manager_big.cpp): the footprint, which is nothing when
  // the entry is unusable; whether it is free; a part block on each of its cells; and what a
  // tablet or a gear adds.
  std::optional<CellPosition> BigFootprint(const StageObject& entry, std::size_t k) const;
  bool BigFootprintIsFree(const StageObject& entry, std::size_t k, CellPosition size, EDepth partLayer) const;
  void PlaceBigParts(BigObject& big, const StageObject& entry, std::size_t k, CellPosition size,
                     const BlockProperty* record);
  void SetUpTablet(Tablet& tablet, const StageObject& entry, CellPosition size);
  void SetUpGear(Gear& gear, const StageObject& entry, std::size_t k);
  void PlaceMarker(const StageObject& entry, std::size_t k);
  void RandomFill(const std::vector<CellPosition>& excluded);
  void BuildShuffle();
  engine::GameObject* MarkerOrNull(const char* name, GameTile* cell, engine::Vector3 local, float angle);
  void IndexLanes();
  GameTile* LaneNextOrNull(const GameTile* c) const;
  void BreakTunnelCycles();
  engine::Routine GravityArrows();
  engine::Routine ShuffleBlockCoroutine();
  // The chosen booster acts on the tapped block once its effect has played; the loop then goes
  // to the drop state (tile_manager_booster.cpp).
  engine::Routine ItemCoroutine(engine::Handle<GameBlock> block, EUseItem useItem);
  void UseItemOn(GameBlock& block, GameTile& cell, EUseItem useItem);
  // The refill's relic entry and the block of a special tile (tile_manager_refill.cpp).
  void EnterRelic(StageRules& stage, BlockManager& registry);
  GameBlock* SpecialTileBlock(StageRules& stage, BlockManager& registry, GameTile& start, int n);
  engine::Routine MultiCameraWork();
  engine::Routine RailRoutine();
  engine::Routine GearRoutine();
  // Where the camera looks at the window whose top-left cell is `corner`.
  engine::Vector2 CameraPositionOf(CellPosition corner) const;
  std::size_t GridIndex(CellPosition p) const { return static_cast<std::size_t>(p.y * gridWidth + p.x); }

  engine::Vector2 tileStartPosition{-3.2f, 3.2f};
  CellPosition map99Matrix{1, 1};
  std::vector<std::vector<engine::Handle<GameTile>>> endToStartTiles;
  std::vector<engine::Handle<GameTile>> startTiles;
  std::vector<engine::Handle<GameTile>> endTiles;
  std::vector<engine::Handle<engine::GameObject>> etcObjects;
  // Every cell in build order, and the same cells by position (row by row).
  std::vector<engine::Handle<GameTile>> tileDictionary;
  std::vector<engine::Handle<GameTile>> tileGrid;
  int gridWidth = 0;
  int gridHeight = 0;
  std::vector<BigEntry> bigObjectDictionary;
  std::vector<engine::Handle<Tablet>> tablets;
  std::map<CellPosition, engine::Handle<engine::GameObject>> barricadesHorizontalObjs;
  std::map<CellPosition, engine::Handle<engine::GameObject>> barricadesVerticalObjs;
  std::vector<engine::Handle<Rail>> rails;
  std::vector<RailUnion> railUnions;
  std::vector<engine::Handle<Gear>> gears;
  std::vector<engine::Handle<engine::GameObject>> tunnels;
  std::vector<CellPosition> settingBlockList;
  engine::Vector2 tileSize{0.8f, 0.8f};
  CellPosition preViewMap_leftTopTile_matrix{0, 0};
  std::vector<int> multimapOrder;
  int preMapNumber = 0;
  bool isMultiCameraWorkEnd = true;
  int shuffleTries = 0;
  int _dropReclicCount = 0;
  bool isAnotherDirection = false;

  // The record of the build in progress and its stage number for log lines.
  std::shared_ptr<const StageMapData> buildRecord;
  int buildStage = 0;
  std::vector<LanePlace> firstLaneByCell;
  // By grid index: the cells that drop into that cell, from every lane that holds it.
  std::vector<std::vector<engine::Handle<GameTile>>> upstreamByCell;
  // Every cell in the order of a gravity pass: the END cells, then one cell further upstream per
  // lane per cycle, all lanes in step; worked out at the first pass over the lanes in place.
  std::vector<engine::Handle<GameTile>> gravityOrder;
  const std::vector<engine::Handle<GameTile>>& GravityOrder();
  // The same cells as plain pointers (nothing for a cell gone), taken at the lanes' epoch
  // `gravityCellsEpoch`: a cell goes only with a change of the lanes, so while the epoch
  // stands the pointers are the handles' answers without a check each.
  std::vector<GameTile*> gravityCells;
  // The fall gate of each of those cells (GameTile::FallGate), taken at the same epoch.
  std::vector<std::uint32_t> gravityGates;
  std::uint64_t gravityCellsEpoch = 0;
  // The loop asks every frame whether a cell explodes and whether a relic lies on a relic
  // target: these lists hold the cells that can answer yes, so the asks do not read every cell.
  // The cells that started an explosion routine (some may have ended it since).
  mutable std::vector<engine::Handle<GameTile>> bombingCells;
  // The cells marked as hit this turn since the marks were last cleared.
  std::vector<engine::Handle<GameTile>> damagedCells;
  // The cells whose bomb mark went on since the marks were last cleared.
  std::vector<engine::Handle<GameTile>> bombActiveCells;
  // The relic-target cells in build order, listed again after a cell became one.
  const std::vector<engine::Handle<GameTile>>& RelicTargets() const;
  mutable std::vector<engine::Handle<GameTile>> relicTargets;
  mutable bool relicTargetsStale = true;
};

}  // namespace game

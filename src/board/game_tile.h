#pragma once
// One cell of the board: its record, the blocks standing on it (at most one per layer), its
// neighbours, its tunnel links and the marks that live for one turn or one blast.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/block_slots.h"
#include "board/direction_tile.h"
#include "board/explosion.h"
#include "board/tile.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/cell_position.h"
#include "foundation/e_color.h"
#include "foundation/e_combine.h"
#include "foundation/e_depth.h"
#include "foundation/e_direction.h"
#include "foundation/e_tile_kind.h"

namespace game {

class GameBlock;

class GameTile : public engine::Component {
 public:
  GameTile();
  // Other cells may hold this one among their drop links, and its blocks know it lists them.
  ~GameTile() override;

  // The floor sprite, set on the cell template, and the border pieces the line setting made,
  // indexed like EDirection (0 top, 1 left, 2 right, 3 bottom edge, then the four corners).
  engine::SpriteRenderer* _renderer = nullptr;
  std::array<engine::Handle<engine::GameObject>, 8> lines{};

  CellPosition Matrix() const { return tile.Matrix(); }
  ETileKind TileKind() const { return tile.TileKind(); }
  EDirection DropDirection() const { return tile.DropDirection(); }
  EDirection ReverseDirection() const { return reverseDirection; }
  // The cell's scene position; blocks come to rest on it.
  engine::Vector3 GetPosition() const;

  void Setting(int x, int y, ETileKind kind, EDirection dropDirection);
  void ApplyImage();
  // Shows the border pieces where the cell meets the outside; run once every neighbour is linked.
  void LineSetting();

  // Records `cell` as the neighbour toward `direction` unless one is already recorded there.
  void ConnectTile(GameTile* cell, EDirection direction);
  GameTile* GetConnectTileOrNull(EDirection direction) const;
  // The same for UP, LEFT, RIGHT or DOWN, read from the links kept while the lanes stand: the
  // group search asks it four times for every block it reaches.
  GameTile* SideOrNull(EDirection straight) const { return Links().sides[static_cast<std::size_t>(straight)]; }

  void SetEntranceTunnel(GameTile* cell);
  void SetExitTunnel(GameTile* cell);
  GameTile* EntranceTile() const { return tunnelEntranceGameTile.Get(); }
  GameTile* ExitTile() const { return tunnelExitGameTile.Get(); }

  // Puts the block on the cell, replacing the block of the same layer if there is one.
  void AddBlock(GameBlock* block);
  void RemoveBlock(GameBlock* block);
  // The live blocks on the cell, in the order they were put there.
  std::vector<GameBlock*> Blocks() const;
  GameBlock* GetBlockOrNULL(EDepth depth) const;
  GameBlock* NormalBlock() const;
  GameBlock* GetTopBlockOrNull() const;
  // NormalBlock, GetTopBlockOrNull and IsPopAble from one walk over the cell's blocks: the
  // group search asks all three of most cells of the window on every drop step.
  struct Layers {
    GameBlock* normal = nullptr;
    GameBlock* top = nullptr;
    bool popable = true;
  };
  Layers ReadLayers() const;

  // Tears the cell down with the board.
  void Clear();
  void Pop() {}

  // What a pop on this cell reaches of its blocks, and how it passes to the neighbours.
  bool IsPopAble() const;
  void SidePop(EColor color, EDirection direction);
  void RegisterSidePop(EColor color);
  void BombSidePop();
  void RegisterBombSidePop();
  void RegisterFloorPop();

  // --- Explosions (game_tile_explosion.cpp) ---
  bool IsFreeJam() const;
  bool IsJamHateBlock() const;
  bool IsAntiBomb() const;
  // Spreads jam onto the cell: a JAM block, counted for a jam mission.
  void RegisterJamPop();
  // A special or exploding obstacle goes off here: its effect, its rays and its routine.
  void RegisterBombPop(GameBlock* block);
  // A combination goes off here; the four rainbow-with-special kinds start a rainbow instead.
  void RegisterCombinePop(ECombine combine, EColor color, bool exceptionType);
  // Add the rays of a special or a combination to the explosion being registered, with their
  // lists and waves.
  void RegisterBombStartTile(EID id);
  void RegisterBombStartTile(ECombine combine);
  void RegisterBombTile(const std::vector<DirectionTile>& dTiles);
  void RegisterDoubleBombTile(const std::vector<DirectionTile>& dTiles);
  // The explosion routine over the records registered since the last routine started; it
  // pops the cell's own floor and block and takes the block away at the end. `id` and
  // `combine` are not read.
  engine::Routine BombCoroutine(bool exceptionType, EID id, ECombine combine);
  // The same waves, hits and pauses, leaving the cell's own blocks alone. `direction` is not read.
  engine::Routine Item_BombCoroutine(EDirection direction);
  // One explosion hit on the cell.
  void BombPop();
  // The explosions running from this cell, oldest first, and the one being registered.
  std::vector<const Explosion*> RunningExplosions() const;
  const Explosion* PendingExplosionOrNull() const { return pendingExplosion.get(); }

  // Leaving, receiving and swap tests of the drop lanes.
  // A falling block may come into this cell. Asked of nearly every cell at every drop step, so
  // the answer is kept until the cell's kind or list of blocks changes or one of its blocks
  // changes its layer, its drop rules or its drop mark, or goes.
  bool IsDroppedAble() const {
    if (keptAnswers[answerSlot] == kNotKept) keptAnswers[answerSlot] = IsDroppedAbleFromBlocks() ? kTakes : kRefuses;
    return keptAnswers[answerSlot] == kTakes;
  }
  // The same answer worked out from the cell's blocks themselves.
  bool IsDroppedAbleFromBlocks() const;
  // A block listed here changed what IsDroppedAble reads of it, or went.
  void BlocksChanged() { keptAnswers[answerSlot] = kNotKept; }
  // The gravity pass's quick test from flat memory: with no side drop marked on any cell, the
  // step of a cell whose fall gate is `gate` (FallGate) surely moves nothing. A pass takes the
  // gates once for its order of cells while the lanes stand.
  static constexpr std::uint32_t kNeverFalls = 0xffffffffu;
  static constexpr std::uint32_t kAlwaysAsk = 0xfffffffeu;
  std::uint32_t FallGate() const { return Links().fallGate; }
  // The first of `gates` from `from` on whose step may move something (gates.size() when
  // none): a settled board's pass leaps over the runs of cells with nothing to do.
  static std::size_t NextStepThatMayMove(const std::vector<std::uint32_t>& gates, std::size_t from) {
    if (sideDropCells != 0) return from;
    const std::uint8_t* answers = keptAnswers.data();
    for (; from < gates.size(); ++from) {
      const std::uint32_t gate = gates[from];
      if (gate == kAlwaysAsk || (gate != kNeverFalls && answers[gate] != kRefuses)) break;
    }
    return from;
  }
  // The end of a drop step's test for this cell's blocks: the block of the cell below can
  // leave it toward this cell's drop direction (the cell below is no START cell). Asked for
  // every block at the end of every drop step, so the quick part is read here.
  bool BlockBelowMayLeave() const {
    const DropLinks& links = Links();
    if (links.belowNever || (links.belowGate && !Takes(links.belowGate))) return false;
    return links.below->IsDropAble(DropDirection());
  }
  // The cell a block falling from here toward `direction` reaches: LADDER and VOID cells carry
  // it on in their own drop directions. Nothing when that leads off the board.
  GameTile* LandingTileOrNull(EDirection direction) const;
  // The neighbour toward the cell's own drop direction, and the cell a fall that way reaches.
  GameTile* DropNeighbourOrNull() const { return Links().below; }
  GameTile* DropLandingTileOrNull() const { return Links().landing; }
  // Some cell's kind, drop direction, neighbours or tunnel changed, or a cell went: every cell
  // works out its drop links again when next asked.
  static void LanesChanged() { ++linksEpoch; }
  // Raised by every such change: pointers to cells taken while it stays the same stay good.
  static std::uint64_t LanesEpoch() { return linksEpoch; }
  // A START cell can take a new block.
  bool IsCreateBlock() const;
  // The cell's step of a gravity pass: its plain block falls as far as it can.
  void Drop();
  // The last cell `block` reaches falling from here down the lanes, appending the scene
  // position of each cell it comes through (LADDER and VOID cells add none); this cell when it
  // cannot leave.
  GameTile* WalkDropPath(GameBlock& block, std::vector<engine::Vector3>& path);
  bool IsDropAble(EDirection direction) const;
  bool IsDropAbleBigRelicSupport(EDirection direction) const;
  bool IsSwapAble(EDirection direction) const;
  bool IsSwapAbleToUseDirection(EDirection direction) const;

  // A swipe on this cell's block toward `direction`: the two neighbours change places and the
  // block registry holds them as the move's pair. Nothing when either cell refuses, taps are
  // closed, this cell is swapping already or the tutorial asks for another move.
  void Swap(EDirection direction);

  EDirection SideDropDirection() const { return sideDropDirection; }
  void SetSideDropDirection(EDirection d) { sideDropDirection = d; }
  bool IsDamagedThisTurn() const { return isDamagedThisTurn; }
  void SetIsDamagedThisTurn(bool v);
  bool IsSideDrop() const { return isSideDrop; }
  void SetIsSideDrop(bool v) {
    if (v != isSideDrop) sideDropCells += v ? 1 : -1;
    isSideDrop = v;
  }
  bool IsDroppedBlock() const { return isDroppedBlock; }
  void SetIsDroppedBlock(bool v) { isDroppedBlock = v; }
  bool IsBombActive() const { return isBombActive; }
  void SetIsBombActive(bool v);
  // Some explosion routine of this cell is running.
  bool IsBombing() const { return !runningExplosions.empty(); }
  bool IsDoubleRainbow() const { return isDoubleRainbow; }
  void SetIsDoubleRainbow(bool v) { isDoubleRainbow = v; }
  bool IsSwap() const { return isSwap; }
  void SetIsSwap(bool v) { isSwap = v; }

  bool IsSpecialTile = false;
  int SpecialTileValue = -1;
  // A relic resting here uncovered is collected; the board lists these cells.
  bool IsRelicTarget() const { return isRelicTarget; }
  void MarkRelicTarget();

 private:
  void RelicFall(EDirection direction);
  // The plain block when the support test toward `direction` holds, else nothing.
  GameBlock* SupportingNormalOrNull(EDirection direction) const;
  // A quick part of the support test: false where the cell a block would fall into toward
  // `direction` takes none, which on a settled board is nearly every cell.
  bool MayLeaveToward(EDirection direction) const;

  // What the drop tests read of the lanes on every drop step. The lanes change only while a
  // board is built or torn down, so these are worked out again only after a change.
  struct DropLinks {
    std::uint64_t epoch = 0;
    GameTile* exit = nullptr;     // ExitTile()
    GameTile* below = nullptr;    // GetConnectTileOrNull(DropDirection())
    GameTile* landing = nullptr;  // LandingTileOrNull(DropDirection())
    // The cell whose answer decides the quick part of BlockBelowMayLeave, if one does, and
    // whether that test can never hold (no cell below, or a START or END cell).
    GameTile* belowGate = nullptr;
    bool belowNever = false;
    // The slot of the answer MayLeaveToward(DropDirection()) reads, or kNeverFalls / kAlwaysAsk.
    std::uint32_t fallGate = kAlwaysAsk;
    // GetConnectTileOrNull of UP, LEFT, RIGHT and DOWN.
    std::array<GameTile*, 4> sides{};
  };
  const DropLinks& Links() const {
    if (dropLinks.epoch != linksEpoch) ResolveLinks();
    return dropLinks;
  }
  void ResolveLinks() const;
  inline static std::uint64_t linksEpoch = 1;
  // Whether a falling block may come into a cell, kept for every cell in one table of a byte
  // each (by the cell's slot), so that the drop step's quick tests read flat memory instead of
  // the cell a fall would reach.
  enum : std::uint8_t { kNotKept, kTakes, kRefuses };
  static bool Takes(const GameTile* cell) {
    const std::uint8_t kept = keptAnswers[cell->answerSlot];
    return kept == kNotKept ? cell->IsDroppedAble() : kept == kTakes;
  }
  static std::uint32_t AcquireAnswerSlot();
  inline static constinit std::vector<std::uint8_t> keptAnswers{};
  inline static constinit std::vector<std::uint32_t> freeAnswerSlots{};
  // Cells with the side-drop mark on; while there are none the quick test above holds.
  inline static int sideDropCells = 0;
  std::uint32_t answerSlot;
  // Takes every block off the list, telling each live one.
  void UnlistBlocks();
  Explosion& PendingExplosion();
  // The one walk behind both explosion routines.
  engine::Routine WalkExplosion(bool ownCell, bool exceptionType);
  void HitWaveCell(Explosion& explosion, GameTile& cell);
  void EndExplosion(const Explosion* explosion);

  // What the drop tests read of every cell on every drop step, kept together so that a test
  // reads one pair of cache lines of the cell.
  alignas(128) EDirection sideDropDirection = EDirection::DOWN;
  bool isDamagedThisTurn = false;
  bool isSideDrop = false;
  bool isDroppedBlock = false;
  bool isBombActive = false;
  bool isDoubleRainbow = false;
  bool isSwap = false;
  bool isRelicTarget = false;
  Tile tile;
  mutable DropLinks dropLinks;
  BlockSlots blocks;

  // Each registration fills the pending records; the routine it starts takes them over.
  std::unique_ptr<Explosion> pendingExplosion;
  std::vector<std::shared_ptr<Explosion>> runningExplosions;
  // The path of the latest fall from here, kept so that a fall allocates nothing once warm.
  std::vector<engine::Vector3> dropPath;
  std::array<engine::Handle<GameTile>, 8> connectTiles{};
  engine::Handle<GameTile> tunnelExitGameTile;
  engine::Handle<GameTile> tunnelEntranceGameTile;
  EDirection reverseDirection = EDirection::UP;
};

}  // namespace game

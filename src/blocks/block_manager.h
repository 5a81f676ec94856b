#pragma once
// The block registry of a stage: every live block, the factories that make blocks and big
// objects from their templates by kind, the kind questions, the block sprites, the operations
// over every block, and the state of the blast rules that act on the tappable groups.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "blocks/hint_info.h"
#include "blocks/item_info.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "foundation/block_info.h"
#include "foundation/cell_position.h"
#include "foundation/counter_hold.h"
#include "foundation/e_block_kind.h"
#include "foundation/e_color.h"
#include "foundation/e_combine.h"
#include "foundation/eid.h"
#include "foundation/singleton.h"

namespace game {

class BigObject;
class GameBlock;
class RewardAdsGetItem;
class GameTile;
class SpriteContainer;
class TileManager;

class BlockManager : public Singleton<BlockManager> {
 public:
  // Set in the scene, or found by name at Init.
  engine::Handle<SpriteContainer> spriteContainer;
  // The coloured parts of the big colour-side object, by EColor (RED to ORANGE).
  std::vector<engine::SpritePtr> bigSideColorPartSprite;

  // Stage start: fills the kind tables. Runs on a new or cleared registry only.
  void Init();
  // The editor's stop of a test play: every block back to the pool, every table emptied.
  void Clear();

  // Factories.
  GameBlock* GetGameBlockOrNull(EID id);
  // Sets a block the factory just made up as `kind` on `cell`, the way every creator does: its
  // kind's rules, its sprite, the cell and its place on it.
  void SetUpNewBlock(GameBlock& block, GameTile& cell, EID kind, EColor color, int hp, int etc) const;
  engine::GameObject* GetBigObject(EID id);
  CellPosition GetBigObjSize(EID id) const;
  bool IsBigBlock(EID id) const;

  // Kind questions.
  EBlockKind GetBlockKind(EID id) const;
  static bool IsJamHater(EID id);
  std::vector<GameBlock*> GetBlocksToUseID(EID id) const;
  int GetCountToUseIDandPreview(EID id) const;
  GameBlock* GetConnectBlockOrNull(const GameBlock* block, EDirection direction) const;

  // Sprites.
  engine::SpritePtr GetBlockSprite(EID id, EColor color, int hp) const;
  engine::SpritePtr GetBlockSprite(EID id, std::string_view spriteName) const;
  engine::SpritePtr GetMissionSprite(EID id) const;
  engine::SpritePtr GetBigSideColorSprite(EColor color) const;
  // Changes at every Init, process-wide: a block's remembered sprite is from this registry's
  // tables only while it holds.
  std::uint32_t DrawEpoch() const { return drawEpoch; }

  // Over every registered block, in registration order.
  void RemoveBlockFromList(GameBlock* block);
  void SetBlockPosition();
  void HighlightOff();
  void SetBlockCollider(bool value);
  // The live blocks in registration order.
  std::vector<GameBlock*> Blocks() const;
  // The same blocks into `out` (cleared first), which keeps its capacity between calls.
  void BlocksInto(std::vector<GameBlock*>& out) const;

  // Tappable groups and the start board's line test.
  GameBlock* BlastHintCheck();
  // What the last search returned (the first live block of its first group), for a caller that
  // knows no block, cell or window changed since; drops a pending tap as the search does.
  GameBlock* LastHintCheck();
  bool BlastHintCheck_Bool() { return BlastHintCheck() != nullptr; }
  bool PopCheck(bool isFirstSetting);
  bool NormalPopCheck(const std::vector<GameBlock*>& floodBlocks, bool isFirstSetting);
  // The match marks, the line-match marks and the protection of every block off.
  void ClearPopCondition();
  // A block's match mark, line-match mark or protection was set: the next ClearPopCondition
  // walks the blocks (until then it knows every one is off already).
  void NotePopMarks() { popMarksRaised = true; }
  // The groups of the last search.
  std::vector<std::vector<GameBlock*>> PopList() const;
  // `block` was put on a cell: the search's list of the window's blocks takes it when it came
  // into the window.
  void NoteBlockPlaced(GameBlock& block);

  // --- The tap and the pop ---
  // Takes a tap on `block` (nullptr drops a pending one); the loop counts the move.
  void BlastTouchBlock(GameBlock* block);
  bool BlastTouchCheck() const { return static_cast<bool>(touchBlock); }
  // The pending tap sets off a combination of specials rather than a group pop.
  bool BlastCombineCheck() const;
  // Pops the pending group; a group of five or more leaves its special on the tapped block.
  void Pop();
  void AddCreateItem(const ItemInfo& info);
  void CreateSpecialBlock();
  // The outline pieces around the group holding `block`; none when already shown (`value`).
  std::vector<engine::Handle<engine::GameObject>> BlastHintShow(GameBlock* block, bool value);
  bool PopListCheck(CellPosition TutoMatarix, CellPosition TempMatarix) const;
  // Every block but the bombs and rainbows shows its own sprite again.
  void ChangeSprite();

  // --- Per-move bookkeeping over every block ---
  void BombEnd();
  void SetNotMasterBlock();
  // The end of a pop: BombEnd, SetNotMasterBlock and ClearPopCondition in one walk.
  void EndPopFlags();
  bool IsMovingEnd() const { return !IsDropMoving(); }
  bool IsDropMoving() const;
  // `block` has started to fall: IsDropMoving asks only the blocks that did.
  void NoteDropMoving(GameBlock* block);
  void EndDrop();
  void ClearSwapBlock();
  // Reads true when no merge flight runs; each flight writes true at its start, false at its end.
  bool SetcombineMoveCount() const { return combineMoveCount == 0; }
  void SetcombineMoveCount(bool started) { combineMoveCount += started ? 1 : -1; }

  // --- Swap moves (block_manager_swap.cpp) ---
  // Holds the two blocks a swipe swapped: `first` was swiped into `second`'s cell.
  void InputSwapBlock(GameBlock* first, GameBlock* second);
  // Undoes the held swap (each block back to the other's cell) and drops the pair.
  void ReverseSwap();
  // A swap is held and both of its blocks have landed.
  bool IsSwapEnd() const { return swapCount == 0 && firstBlock && secondBlock; }
  // A swap is held, landed or not.
  bool IsSwapHeld() const { return firstBlock && secondBlock; }
  // The held pair is two specials (or a rainbow and a plain block) that go off together; sets
  // `combine` from the combination table.
  bool IsCombineBlocks();
  // Taps and swaps are open, nothing falls, explodes or plays its effect.
  bool SwapOkay() const;
  // The held pair lies in line matches: marks them, gathers them into groups and pops each
  // group's shapes (a shape's plain blocks fly onto its master, which becomes its special).
  // False, with nothing changed, when the pair lies in no line of three.
  bool PopSwapMatch();
  // True once after PopSwapMatch popped: the pop state goes on as after a tapped group.
  bool SwapPopCheck();
  // The held pair goes off as its combination (IsCombineBlocks) at the cell the swiped block
  // came to; the turn loop's combination state calls it in place of ActiveCombine.
  void ActiveSwapCombine();
  // Every block marked matched gathers its group into `popList`.
  void MakePopList();
  // The group holds a two-by-two square.
  bool FishCheck(const std::vector<GameBlock*>& blocks) const;
  // Gives every block of `popList` but those on `cells` a colour drawn from the spawn table,
  // then empties `popList`.
  void ChangeColorToMapSetting(const std::vector<CellPosition>& cells);
  // Sets off every special of the board: the rainbows first, the others once they have ended.
  void RegisterBombBlock();
  bool GetisRainbowCoroutine() const { return isRainbowCoroutine; }
  ECombine Combine() const { return combine; }
  GameBlock* FirstBlock() const { return firstBlock.Get(); }
  GameBlock* SecondBlock() const { return secondBlock.Get(); }

  // --- Swap hints (block_manager_hint.cpp) ---
  // The best swap in the visible window: a pair of specials, else the line that makes the best
  // special, else a rainbow beside a plain block, else the plain line that scores most.
  std::optional<HintInfo> HintCheck() const;

  // --- Combinations and gift blocks ---
  void ActiveCombine();
  void AddOpenBox(GameTile* tile, const BlockInfo& info);
  void CreateGiftBlock();
  void SetRainbowsNextPop(bool value) { rainbowsNextPop = value; }
  // A booster on a cell that spreads jam lets the explosions of this blast carry jam.
  void MoneyItemJamApply(GameTile* tile);

  // --- Rainbows (block_manager_rainbow.cpp) ---
  // Sets `block` off as a rainbow over the window's blocks of one colour: its own, else
  // `color`, else the window's most frequent. The targets take the kind `targetID`.
  void RegisterRainbow(EColor color, EID targetID, GameBlock* block, bool isJam);
  // The registered blocks in the window of that colour that a colour pop can reach.
  std::vector<GameBlock*> GetBlocksToUsingColor(EColor color) const;
  // The colour most blocks in the window have (the lower on a tie); NONE when none has one.
  EColor GetMostColor() const;
  // Pops the specials a rainbow combination made, top row first, one per drop step; `rainbow`
  // is the rainbow's count, lowered once the sequence has taken over.
  void ManagerRainbowCoroutine(std::vector<engine::Handle<GameBlock>> blocks, EID targetID, CounterHold rainbow);

  // --- The obstacle phase ---
  void ActiveObstacle();
  void ActiveRainbowBox();
  bool IsRainbowBoxBroken() const { return !rainbowBoxList.empty(); }
  void AddRainbowBox(BigObject* bigObject);
  void RelicCountCheck();
  void StartBlockSwap() { ++swapCount; }
  void EndBlockSwap();

  // --- The end of a cleared stage ---
  // One bonus missile from `startTransform` (the HUD's moves counter; nullptr: from the block
  // itself): a random plain block of the window becomes a line rocket, and the landing scores
  // 1500 (at once when the window has no plain block left).
  void CreateChangeBlockMissile(engine::Transform* startTransform);
  // One volley of the specials left in the window; the k-th volley sets off k different ones.
  void ShowClearBomb();
  // A random live plain block on a window cell that no top-layer block covers but GOLD; nullptr
  // when there is none.
  GameBlock* GetRandomNormalBlockOrNull() const;
  // A continue's special: a random plain block of the window that nothing covers becomes a
  // special of kind `id`; nothing when there is no such block.
  void SetBlockToItem(EID id);
  // The reward of the in-play rewarded ad: booster n (0 vertical rocket, 1 horizontal rocket,
  // 2 bomb, 3 rainbow) flies onto a random plain block (`rewardChangeItem`) and turns it into
  // that special; without the flying item it appears there at once. Nothing for another n.
  void AddStartItem(int n);
  // The rewarded special lands: `target` becomes it (another random plain block when `target`
  // is gone or is no plain block any more), and the blast marks of every block are cleared.
  void LandStartItem(GameBlock* target, EID id);
  // Set in the scene: the flight of the rewarded special.
  engine::Handle<RewardAdsGetItem> rewardChangeItem;
  bool IsActiveBomb() const;
  void DestroyInvisibleBox();
  // A popup over the board has closed: taps are taken again 0.5 s later.
  void ClosedPopup();

  float DragRange() const { return dragRange; }
  bool IsSwapAble = false;
  bool IsEndObstacleActive = false;
  int RelicCoolTime1 = 1;
  int RelicCoolTime2 = 1;
  int SwapCount() const { return swapCount; }
  bool HasJamInCombine() const { return hasJamInCombine; }
  int CombineMoveCount() const { return combineMoveCount; }
  bool IsRainbowCoroutine() const { return isRainbowCoroutine; }
  // The rainbow sequence is running; the loop holds back while it is.
  bool isRainbowCoroutine = false;
  bool RainbowsNextPop() const { return rainbowsNextPop; }
  GameBlock* TouchBlock() const { return touchBlock.Get(); }

 private:
  friend class BlockManagerTestAccess;

  void InitCombine();
  void ResetBlastState();
  // The current `combine` goes off at `kept`'s cell: a rainbow combination keeps `kept` for the
  // board's rainbow (a double rainbow keeps it plain until its flood ends), any other takes
  // every member off first. The other members leave as colourless plain blocks.
  void SetOffCombination(GameBlock* kept, const std::vector<GameBlock*>& members, EColor colour);
  engine::Routine RegisterBombBlockRoutine();

  static std::uint32_t NextDrawEpoch() {
    static std::uint32_t last = 0;
    return ++last;
  }

  std::uint32_t drawEpoch = NextDrawEpoch();
  float dragRange = 0.5f;
  int combineMoveCount = 0;
  std::map<int, ECombine> combines;
  // In registration order. A block taken out leaves an empty handle in its place (the walks
  // skip those, as they skip destroyed blocks), so that no later entry moves; the list is
  // closed up once a quarter of it is empty.
  std::vector<engine::Handle<GameBlock>> blockList;
  std::size_t blockListHoles = 0;
  bool popMarksRaised = true;
  // A block was listed while it was listed already: taking one out must then search the list.
  bool blockListedTwice = false;
  void AddBlockToList(GameBlock* block);
  void CloseUpBlockList();
  // The blocks that started a fall, some of which may have landed since: the loop asks every
  // frame whether any block falls, and this list keeps that ask off the other blocks.
  mutable std::vector<engine::Handle<GameBlock>> dropMovingBlocks;
  std::vector<std::vector<engine::Handle<GameBlock>>> popList;
  ECombine combine = ECombine::NONE;
  bool hasJamInCombine = false;
  engine::Handle<GameBlock> touchBlock;
  std::vector<engine::Handle<GameBlock>> popBlocks;
  int swapCount = 0;
  int clearBombCount = 0;
  bool rainbowsNextPop = false;
  bool clearing = false;
  bool swapPopped = false;
  std::vector<ItemInfo> itemList;
  std::vector<std::pair<engine::Handle<GameTile>, BlockInfo>> giftList;
  std::vector<engine::Handle<BigObject>> rainbowBoxList;
  engine::Handle<GameBlock> firstBlock;
  engine::Handle<GameBlock> secondBlock;
  // The group search runs on every drop step: these keep their capacity from one run to the next.
  std::vector<GameBlock*> hintGroup;
  struct SearchStart {
    GameBlock* block;
    GameTile* cell;
  };
  std::vector<SearchStart> hintStarts;
  // What a search read of each of the window's 81 cells (column plus 9 times row from the
  // window's corner): most cells are asked for by up to four neighbours and as a start, and no
  // block is added, moved or taken off while a search runs. An entry holds for the search whose
  // number it carries.
  struct WindowCellLook {
    std::uint32_t search = 0;
    bool popable = false;
    bool locked = false;
    GameBlock* normal = nullptr;
  };
  static constexpr std::size_t kWindowSide = 9;
  static constexpr std::size_t kWindowCells = kWindowSide * kWindowSide;
  std::array<WindowCellLook, kWindowCells> windowLooks{};
  std::uint32_t searchNumber = 0;
  // Most drop steps of a move change nothing the search reads (the board has settled in the
  // cells, the blocks are still travelling). The last search keeps what it read, each start
  // and each cell it looked at with that cell's plain block, and what it did; a search that
  // finds every one of those values again would take the same path, so it repeats the marks,
  // the previews and the groups instead of walking the neighbours.
  struct SearchMemo {
    struct Start {
      GameBlock* block;
      GameTile* cell;
      EID id;
      EColor color;
      bool combine;
      bool operator==(const Start&) const = default;
    };
    struct Cell {
      const GameTile* cell;
      GameBlock* normal;
      const GameTile* normalCell;
      EID id;
      EColor color;
      bool combine;
      bool registered;
      bool popable;
      bool locked;
      bool operator==(const Cell&) const = default;
    };
    // Only a search over a board, each of whose read plain blocks was listed (so that the
    // search began with its mark off), is repeated.
    bool valid = false;
    // Whether the search applied its previews (it does only in a world that draws).
    bool previewed = false;
    CellPosition corner{};
    std::uint64_t lanesEpoch = 0;
    // The board's revision when it was last found to hold.
    std::uint64_t revision = 0;
    std::vector<Start> starts;
    std::vector<Cell> cells;
    // What the search did, in order: the blocks it marked, the previews it applied, and its
    // groups as ranges of `grouped` ending at `groupEnds`.
    std::vector<GameBlock*> marked;
    std::vector<std::pair<GameBlock*, int>> previews;
    std::vector<GameBlock*> grouped;
    std::vector<std::size_t> groupEnds;
  };
  SearchMemo searchMemo;
  bool lastSearchRepeated = false;
  static WindowCellLook LookAt(const GameTile& cell, std::uint32_t search);
  // Appends a group to the groups of the search, in a spare list when there is one.
  void AddGroup(std::vector<GameBlock*>::const_iterator first, std::vector<GameBlock*>::const_iterator last);
  static SearchMemo::Cell MemoCell(const GameTile& cell, const WindowCellLook& look);
  // The memo's reads all give what they gave: the search would do what it did.
  bool MemoHolds(const TileManager& board, bool previews) const;
  // The last search's marks and previews again, and its groups unless `groupsListed` (the list
  // holds them as it left them).
  void RepeatMemo(bool byWindowList, bool groupsListed);
  // The groups' list is as the last search left it: nothing else added to it or emptied it.
  bool popListAsSearched = false;
  // Empties the groups' list into the spares.
  void ForgetGroups();
  std::vector<std::vector<engine::Handle<GameBlock>>> spareGroups;
  // The registered blocks standing in the window, in list order, so that the search need not
  // walk every block of a board of many sub-maps. An entry whose block left the window, the
  // list or its life is dropped when the search reads it; a block coming into the window (put
  // on a cell of it, or listed while on one) is added where it changes place. Valid while the
  // window stays where `windowIndexCorner` says and no entry of the list moved.
  struct WindowEntry {
    engine::Handle<GameBlock> block;
    std::size_t slot;
  };
  std::vector<WindowEntry> windowBlocks;
  bool windowIndexValid = false;
  CellPosition windowIndexCorner{};
  // Only the search's marks can be up: the next search takes off those it set instead of
  // walking every block. A line test's marks, or a block listed with a mark, end that.
  // `searchMarked` holds the marks of the last search made with the window's list.
  bool marksBeyondSearch = true;
  std::vector<engine::Handle<GameBlock>> searchMarked;
  // A mark other than the last search's may have gone up since it ran (a line test, a block
  // listed with a mark of its last life).
  bool marksSinceSearch = true;
  void DropWindowIndex();
  // The window's list holds every registered block standing in the window (and maybe others).
  bool WindowIndexHolds(const TileManager& board) const;
  // Fills `hintStarts` with the window's blocks from the window list, true when it could.
  bool StartsFromWindowIndex(const TileManager& board);
  GameBlock* FirstGroupBlock() const;

  // The live members of a group, in order.
  static std::vector<GameBlock*> LiveGroup(const std::vector<engine::Handle<GameBlock>>& group);
  // The obstacle phase's first frame: lava, time bombs, chameleons, turn boxes, double blocks
  // and climbing relics; true when a relic started to climb.
  bool ObstacleStep();
  engine::Routine ObstacleRoutine();
  engine::Routine RainbowBoxRoutine(engine::Handle<BigObject> box);
  engine::Routine ClearBombRoutine();
  engine::Routine OpenTapsAfterPopup();
  engine::Routine RainbowCombineItemPop(std::vector<engine::Handle<GameBlock>> blocks, EID targetID,
                                        CounterHold rainbow);
};

}  // namespace game

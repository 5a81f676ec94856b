#pragma once
// The piece that lies on a board cell: every plain block, special and obstacle. It carries the
// kind, colour, hit points and extra value of the piece, its own copy of the kind's rules, its
// cell and its drawing, and answers the protocol through which the board and the turn loop act.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "blocks/e_item.h"
#include "blocks/item_block_list.h"
#include "board/board_revision.h"
#include "effects/dummy_object.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/block_property.h"
#include "foundation/counter_hold.h"
#include "foundation/e_color.h"
#include "foundation/e_direction.h"
#include "foundation/eid.h"

namespace game {

class GameTile;

// The base of every block component: the carrier of a block's overlay.
class Block : public DummyObjectCarrier {};

class GameBlock : public Block {
 public:
  // The cells that still list this block must ask their blocks again.
  ~GameBlock() override;

  // Set on the block template.
  engine::BoxCollider2D* collider = nullptr;
  engine::Handle<engine::SpriteRenderer> tintBlock;
  // Set on the templates of kinds that animate; a block without one shows no animation.
  engine::Animator* animator = nullptr;

  // --- The block protocol, in the order the board relies on ---
  virtual void Init();
  virtual void Setting(EColor colour, EID kind, int hitPoints, int extra);
  virtual void SetProperty(const BlockProperty* record);
  virtual void SetTile(GameTile* cell);
  virtual void ApplySprite(int level);
  // ApplySprite(level), skipped when the block already shows what that call would set: the
  // group search refreshes the preview of every window block at every drop step, and most of
  // them keep theirs.
  void ApplyPreview(int level);
  virtual void Pop(bool showParticle);
  virtual void Attacked(int damage, bool showParticle);
  virtual void BombPop();
  virtual void SidePop(EColor /*groupColour*/, EDirection /*fromPopped*/) {}
  virtual void BombSidePop() {}
  virtual bool DropCheck(GameTile* target);
  // Moves the block into `target` and lets it fall along the path (its scene positions; none:
  // the target's own); the caller takes it off its old cell when the answer is true.
  virtual bool Drop(GameTile* target, const std::vector<engine::Vector3>* path);
  // One rail or gear step into `target`; the caller takes the block off its old cell.
  virtual bool Move(GameTile* target);
  virtual void Remove();
  virtual void Clear();
  virtual void ActiveAbility() {}
  virtual void SetHighlight(bool on);
  virtual void ChangeSortingOrder(bool on);
  // An overlay started above the block: both sort again as the block is lit or not.
  void OnDummyObjectStart() override { ChangeSortingOrder(false); }
  virtual void Swap(GameTile* cell);

  // --- Motion ---
  // The fall: one step along the path at every fixed step, then the landing bounce.
  void FixedUpdate() override;
  // A new block enters above the START cell `entry`, as block number `behind` of this refill
  // there (1 for the first), and falls down the lane as far as it can.
  void SetStartTile(GameTile* entry, int behind);
  // The hop from the end of an open rail into `exit`; false when the exit is taken.
  bool EnterTunnel(GameTile* exit, EDirection startDirection, EDirection endDirection);
  // The shuffle's glide to the block's new cell, which the shuffle has set already.
  void MoveShuffle(GameTile* cell);

  // --- The tap ---
  void OnMouseDown() override;
  void OnMouseOver() override { isMouseDown = true; }
  void OnMouseExit() override { isMouseDown = false; }
  void OnMouseUp() override;
  // A drag past the registry's DragRange (scene units) swipes this block toward the neighbour
  // it points at, once per press; the release of a swipe is no tap.
  void OnMouseDrag() override;

  // --- Specials ---
  // The tapped block of a group of five or more becomes the group's special once the pop ran.
  void SetMasterBlock(EItem item);
  // Flies this block of the tapped group onto the tapped block (0.3 s).
  void BlastCombineMove(GameBlock* target);
  // The rainbow goes off over `targets`: a lightning line to each, which gives the target the
  // kind `targetKind`; then the rainbow leaves the board and the targets pop (NORMAL) or are
  // handed to the registry to pop one by one. `isJam` is not read.
  void StartRainbow(const std::vector<GameBlock*>& targets, EID targetKind, bool isJam);
  // A lightning line has reached this block: a plain block takes the rainbow's target kind.
  void SetIDWhenActiveRainbow(EID kind);
  // A lightning line of this rainbow has faded out.
  void SetEndLightning();
  bool IsRainbowActive() const { return isRainbowActive; }
  // A RHOMBUS or COLOR_BOMB shows its look on an overlay child (its kind's overlay template,
  // "CircleBombDummy" or "RainbowDummy") that is drawn and lit apart from the block.
  void AttachSpecialOverlay();
  // Puts the block on its cell's position (plus its offset) when called without a cell while
  // it has one; any other call does nothing.
  void SetPosition(GameTile* cell = nullptr);
  void SetTilePosition() { SetPosition(Tile()); }
  void SetColliderEnable(bool on);
  // Parameters of the block's animations; nothing without an animator or such a parameter (the
  // kinds that share a template animate only what its controller declares).
  void SetAnimTrigger(std::string_view name);
  void SetAnimBool(std::string_view name, bool value);
  void SetAnimInteger(std::string_view name, int value);
  void TweenMoveEnd();
  // The block's rule lets it fall and it stands on a cell.
  bool IsDropAble() const { return property.moveProperty.Drop && Tile(); }
  // The block could fall at least one cell along its lane.
  bool IsDropAbleMaybe() const;
  // The cell dropped this block for another one of the same layer.
  void DetachFromTile() {
    tile.Reset();
    BoardRevision::Changed();
  }

  // --- Line matches of a swap (game_block_match.cpp, game_block_shapes.cpp) ---
  // Marks `count` blocks from this one toward `direction` as matched and records on each the
  // length of the line ahead of it, both ways along the line.
  void MarkMatch(EDirection direction, int count, EColor colour);
  // Records a match length toward `direction`; the first record of a direction stays.
  void MarkMatchCount(EDirection direction, int count, EColor colour);
  // Gathers into `list` the marked blocks of `colour` joined to this one by their records.
  void MakePopList(std::vector<GameBlock*>& list, EColor colour);
  // The shapes (line of five, L, plus, T, line of four, line of three) in a group of
  // same-coloured blocks, each with its special and master, none sharing a block.
  std::vector<ItemBlockList> ItemCreateCheck(const std::vector<GameBlock*>& list);
  // This block's part in the pop of a shape whose special `master` becomes: a master pops its
  // surroundings, a special goes off, a plain block flies onto the master and pops there.
  virtual void ItemCreatePop(GameBlock* master);
  void AddServentBlock(GameBlock* block);
  void OnEndServentMoving();
  void EndServentMoving(GameBlock* servant);
  // The recorded match length toward `direction`, 0 without a record.
  int MatchCount(EDirection direction) const;
  void ClearMatchCounts() { directionMatchCounts.fill(0); }
  GameBlock* MyMasterBlock() const { return myMasterBlock.Get(); }
  std::size_t ServentCount() const { return serventBlocks.size(); }

  // The sorting order of the block's sprite on row `row` of the board (rows from the top).
  static int LayerOrder(EDepth depth, int row, bool highlighted);

  bool IsMatchMark = false;
  // The cell below can pass its block on, so a block may fall into this block's cell.
  bool IsDropped() const { return isDropped; }
  void SetIsDropped(bool value) {
    if (isDropped == value) return;
    isDropped = value;
    DropInputsChanged();
  }
  // A cell lists this block, or no longer does (once for each listing); the cells listing it
  // keep their answer of whether a block may fall in until the block changes or goes.
  void NoteListedOn(GameTile* cell) { listingCells.push_back(cell); }
  void NoteUnlistedFrom(GameTile* cell);
  void OnRecycle() override;
  // Taken into a merge: out of every group meanwhile.
  bool IsCombine() const { return isCombine; }
  void SetCombine(bool value) {
    isCombine = value;
    BoardRevision::Changed();
  }
  engine::Vector3 exceptionVector{};
  int RainbowLightningCount = 0;
  bool IsBombed = false;
  bool isBigRelicDropAble = true;
  bool isInvicibility = false;
  bool IsPopConditionClear = false;
  bool IsMasterBlock = false;
  // The match mark, the line-match mark and the protection off (the registry's pop-flag clear).
  void ClearPopFlags() {
    IsMatchMark = false;
    IsPopConditionClear = false;
    isInvicibility = false;
  }

  const BlockProperty& Property() const { return property; }
  // For the pop rules: the layer and the move rules are read by the cells' drop answers, so
  // they change through SetProperty, which tells the cells.
  BlockProperty& Property() { return property; }
  engine::SpriteRenderer* Renderer() const { return blockRenderer; }
  EColor Color() const { return color; }
  GameTile* Tile() const { return tile.Get(); }
  EID ID() const { return id; }
  int HP() const { return hp; }
  void SetHP(int value) { hp = value; }
  int ETC() const { return etc; }
  void SetETC(int value) { etc = value; }
  bool IsMoving() const { return isMoving; }
  bool IsDropMoving() const { return isDropMoving; }
  // A rail's hop to the head of its chain starts a fall of its own.
  void SetIsDropMoving(bool value);
  // The registry lists this block among its live blocks.
  bool IsRegistered() const { return registered; }
  void SetRegistered(bool value) {
    registered = value;
    BoardRevision::Changed();
  }
  // Where the registry's list holds this block, so that taking it out needs no search.
  std::size_t listSlot = 0;
  // The registry's list of falling blocks holds this block.
  bool dropMovingListed = false;
  // The registry's list of the window's blocks holds this block (in this life of it).
  bool WindowListed() const { return windowListedAs.Get() == this; }
  engine::Handle<GameBlock> windowListedAs;
  EID MasterItemKind() const { return masterID; }
  // The path points still to travel, the next first.
  const std::vector<engine::Vector3>& Destination() const { return destination; }
  float Speed() const { return speed; }
  bool IsTunnel() const { return isTunnel; }
  engine::Vector2 DragStartPosition() const { return dragStartPosition; }

 protected:
  // The cell this block stands on while that cell is on the board.
  bool OnDamagedCell() const;
  bool IsProtected() const;
  // The common part of a group pop: score and the side pop of the neighbours.
  void BasePop();
  void BaseAttacked(int damage);
  void BaseBombPop();
  void ApplyOrder(int order, bool on);
  void ApplyRowOrder(bool on, bool dummyOrder);
  // The fall shared by plain blocks and obstacles.
  bool StartFall(GameTile* target, const std::vector<engine::Vector3>* path);
  // The rail and gear step shared by plain blocks and obstacles.
  bool StepTo(GameTile* target);
  // A master's share of its group's pop: its turn label goes, a special master goes off, it
  // counts for the missions, and its cell pops its floor and the neighbours of that colour.
  void MasterPop(EColor sidePopColour);

  BlockProperty property;
  engine::SpriteRenderer* blockRenderer = nullptr;
  EColor color = EColor::RED;
  engine::Handle<GameTile> tile;
  EID id = EID::NORMAL;
  int hp = 1;
  int etc = 0;
  bool isMoving = false;
  bool isRainbowActive = false;
  bool isDropMoving = false;
  bool registered = false;
  bool isCombine = false;
  EID masterID = EID::NORMAL;

  float speed = 0.f;
  float acc = 11.f;
  std::vector<engine::Vector3> destination;  // a handful of points; kept capacity saves a fall its allocation
  // The landing bounce, and the block's other running moves (rail step, glide, swap, fade),
  // which a fall pauses and a Clear stops.
  engine::TweenHandle dropSequence;
  std::vector<engine::TweenHandle> valueTweens;
  engine::Vector3 bounceVector{0.f, 0.15f, 0.f};
  float bounceValue = 0.15f;
  bool isTunnel = false;
  engine::Vector2 dragStartPosition{};
  bool isMouseDown = false;
  engine::AnimationCurve combineCurve_X;
  engine::AnimationCurve combineCurve_Y;
  // Match lengths by EDirection value (UP to DOWN are used); 0 is no record.
  std::array<int, 9> directionMatchCounts{};
  std::vector<engine::Handle<GameBlock>> serventBlocks;
  engine::Handle<GameBlock> myMasterBlock;
  // This press has swiped already.
  bool swiped = false;

 private:
  // The sprite the last ApplySprite gave a block drawn the plain way (the base sprite and row
  // order, no overlay or turn label, no class of its own that draws), and what it was looked
  // up by.
  struct ShownPreview {
    bool valid = false;
    std::uint32_t drawEpoch = 0;
    EID key = EID::NONE;
    EID id = EID::NONE;
    EColor color = EColor::NONE;
    int hp = 0;
    engine::SpritePtr sprite;
  };
  // The sprite key of `level`'s preview: a plain block's rocket, bomb or rainbow look.
  EID PreviewKey(int level) const;
  bool ShowsPreview(EID key) const;
  void RememberShown(EID key);
  ShownPreview shown;

  // The layer, the rule letting others fall in, or the drop mark changed.
  void DropInputsChanged();
  bool isDropped = false;
  std::vector<GameTile*> listingCells;

  void Land();
  void StopMotion();
  engine::Animator* AnimatorFor(std::string_view parameter);
  void TrackTween(engine::TweenHandle tween);
  engine::Routine TunnelHop(engine::Handle<GameTile> exit, engine::Vector3 point);
  engine::Routine CombineFlight(engine::Handle<GameBlock> target);
  engine::Routine ServentFlight(engine::Handle<GameBlock> master);
  engine::Routine RainbowRoutine(std::vector<engine::Handle<GameBlock>> targets, EID targetKind, CounterHold rainbow);
};

}  // namespace game

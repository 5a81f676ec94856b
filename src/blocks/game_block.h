#pragma once
// The piece that lies on a board cell: every plain block, special and obstacle. It carries the
// kind, colour, hit points and extra value of the piece, its own copy of the kind's rules, its
// cell and its drawing, and answers the protocol through which the board and the turn loop act.

#include "blocks/block_property.h"
#include "blocks/e_color.h"
#include "blocks/eid.h"
#include "board/e_direction.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class GameTile;

// The empty base of every block component.
class Block : public engine::Component {};

class GameBlock : public Block {
 public:
  // Set on the block template.
  engine::BoxCollider2D* collider = nullptr;
  engine::Handle<engine::SpriteRenderer> tintBlock;

  // --- The block protocol, in the order the board relies on ---
  virtual void Init();
  virtual void Setting(EColor colour, EID kind, int hitPoints, int extra);
  virtual void SetProperty(const BlockProperty* record);
  virtual void SetTile(GameTile* cell);
  virtual void ApplySprite(int level);
  virtual void Pop(bool showParticle);
  virtual void Attacked(int damage, bool showParticle);
  virtual void BombPop();
  virtual void SidePop(EColor /*groupColour*/, EDirection /*fromPopped*/) {}
  virtual void BombSidePop() {}
  virtual bool DropCheck(GameTile* target);
  virtual void Remove();
  virtual void Clear();
  virtual void ActiveAbility() {}
  virtual void SetHighlight(bool on);
  virtual void ChangeSortingOrder(bool on);

  // Puts the block on its cell's position (plus its offset) when called without a cell while
  // it has one; any other call does nothing.
  void SetPosition(GameTile* cell = nullptr);
  void SetTilePosition() { SetPosition(Tile()); }
  void SetColliderEnable(bool on);
  void TweenMoveEnd();
  // The block's rule lets it fall and it stands on a cell.
  bool IsDropAble() const { return property.moveProperty.Drop && Tile(); }
  // The block could fall at least one cell along its lane.
  bool IsDropAbleMaybe() const;
  // The cell dropped this block for another one of the same layer.
  void DetachFromTile() { tile.Reset(); }

  // The sorting order of the block's sprite on row `row` of the board (rows from the top).
  static int LayerOrder(EDepth depth, int row, bool highlighted);

  bool IsMatchMark = false;
  bool IsDropped = false;
  bool IsCombine = false;
  engine::Vector3 exceptionVector{};
  int RainbowLightningCount = 0;
  bool IsBombed = false;
  bool isBigRelicDropAble = true;
  bool isInvicibility = false;
  bool IsPopConditionClear = false;
  bool IsMasterBlock = false;

  const BlockProperty& Property() const { return property; }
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
  EID MasterItemKind() const { return masterID; }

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
  EID masterID = EID::NORMAL;
};

}  // namespace game

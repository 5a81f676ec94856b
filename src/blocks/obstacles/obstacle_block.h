#pragma once
// The class of every kind that has a rule record: its rules decide which pops reach it, how many
// hits it takes and whether it leaves its cell at 0 hit points; it scores a broken obstacle,
// counts its mission when it leaves the board and rolls a broken gift box's content. The kinds
// with a behaviour of their own derive from it and change single operations.

#include "blocks/block_template.h"
#include "blocks/game_block.h"
#include "engine/core/game_object.h"
#include "foundation/eid.h"

namespace game {

class ObstacleBlock : public GameBlock {
 public:
  // The plain obstacle's template: a block with the "Obstacle" animations.
  static void BuildTemplate(engine::GameObject& obj);

  void SetTile(GameTile* cell) override;
  void Pop(bool showParticle) override;
  void Attacked(int damage, bool showParticle) override;
  void BombPop() override;
  void SidePop(EColor groupColour, EDirection fromPopped) override;
  void BombSidePop() override;
  bool DropCheck(GameTile* target) override;
  bool Drop(GameTile* target, const std::vector<engine::Vector3>* path) override { return StartFall(target, path); }
  bool Move(GameTile* target) override { return StepTo(target); }
  void Remove() override;
  void SetHighlight(bool on) override;

 protected:
  // Off the cell, its mission counted, back to the pool.
  void LeaveCell();
  // An explosion reaching the block now would take a hit point: it is not protected, no
  // lightning is on its way to it, it is no big object's part and no master block, its rules let
  // explosions hurt it and this explosion has not hit it yet.
  bool TakesBombHit() const;
  // A renderer drawn by the block's layer and row: layer - 30 x row + `offset` (the block's own
  // sprite sorts at 810), + 1000 and outside the board's mask while lit.
  void SortByRow(engine::SpriteRenderer* renderer, int offset, bool on) const;
  // The extra renderers drawn just above the block: renderer i at offset 811 + i.
  void ApplyExtraOrders(const std::vector<engine::SpriteRenderer*>& renderers, bool on) const;
};

// An obstacle class's template: a block of that class with the plain obstacle's animations (or
// the kind's own), off until it first animates.
template <class ObstacleClass>
ObstacleClass& BuildObstacleTemplate(engine::GameObject& obj, const char* controller = "Obstacle") {
  auto& block = BuildBlockTemplate<ObstacleClass>(obj);
  block.animator = &obj.AddComponent<engine::Animator>(controller);
  block.animator->SetEnabled(false);
  return block;
}

// The special a broken gift box leaves for a roll r in [0, 100): 0 to 40 VERTICAL, 41 to 80
// HORIZONTAL, 81 to 95 RHOMBUS, 96 to 99 COLOR_BOMB.
EID GiftContentKind(int roll);

}  // namespace game

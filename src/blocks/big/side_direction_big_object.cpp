/*
 * Holds eight parts, two on the outer sides of each of four cells, and removes them by footprint
 * cell and, for a side pop, also by direction. Both pops turn the board cell into an offset from
 * the top-left cell, switch parts off and let Damaged check whether one remains. When none does,
 * the object hands itself to the block manager as a rainbow box.
 */
#include "blocks/big/side_direction_big_object.h"

#include "blocks/big/big_object_sub.h"
#include "blocks/block_manager.h"
#include "blocks/block_template.h"

namespace game {

void SideDirectionBigObject::BuildTemplate(engine::GameObject& obj) {
  auto& big = obj.AddComponent<SideDirectionBigObject>();
  AddBoardSprite(obj, "BigSideDirection");
  // One part on each outer side of each cell, facing the way a pop from that side travels.
  struct Face {
    CellPosition at;
    EDirection direction;
    engine::Vector3 nudge;
  };
  const Face faces[] = {
      {{0, 0}, EDirection::RIGHT, {-0.25f, 0.f, 0.f}}, {{0, 0}, EDirection::DOWN, {0.f, 0.25f, 0.f}},
      {{1, 0}, EDirection::LEFT, {0.25f, 0.f, 0.f}},   {{1, 0}, EDirection::DOWN, {0.f, 0.25f, 0.f}},
      {{0, 1}, EDirection::RIGHT, {-0.25f, 0.f, 0.f}}, {{0, 1}, EDirection::UP, {0.f, -0.25f, 0.f}},
      {{1, 1}, EDirection::LEFT, {0.25f, 0.f, 0.f}},   {{1, 1}, EDirection::UP, {0.f, -0.25f, 0.f}},
  };
  for (const Face& f : faces) {
    BigObjectSub& part = AddBigObjectPart(obj, f.at, "BIG_SIDE_DIRECTION_NONE_1");
    part.Direction = f.direction;
    // Added to the cell position that AddBigObjectPart has set: the left face of cell (0, 0) moves
    // 0.25 further left and answers to pops travelling RIGHT.
    part.transform().SetLocalPosition(part.transform().LocalPosition() + f.nudge);
    part.transform().SetLocalScale({0.4f, 0.4f, 1.f});
    big.subParts.push_back(&part);
  }
}

void SideDirectionBigObject::Setting(EColor color, CellPosition matrix, CellPosition _size) {
  BigObject::Setting(color, matrix, _size);
  ID = EID::BIG_SIDE_DIRECTION;
  for (BigObjectSub* part : subParts) part->gameObject().SetActive(true);
}

void SideDirectionBigObject::SidePop(EColor /*color*/, EDirection direction, CellPosition matrix) {
  // For an object at (4, 2) a pop at (5, 2) gives offset (1, 0), where only LEFT and DOWN parts
  // exist; another direction takes nothing.
  const CellPosition offset = matrix - leftTopPosition;
  for (BigObjectSub* part : subParts) {
    if (part && part->IsActive() && part->Matrix == offset && part->Direction == direction) {
      part->gameObject().SetActive(false);
      break;
    }
  }
  Damaged();
}

void SideDirectionBigObject::BombPop(CellPosition matrix) {
  const CellPosition offset = matrix - leftTopPosition;
  for (BigObjectSub* part : subParts) {
    // There is no break, so both faces of the cell go, where a side pop takes one.
    if (part && part->IsActive() && part->Matrix == offset) part->gameObject().SetActive(false);
  }
  Damaged();
}

void SideDirectionBigObject::Damaged() {
  if (ActivePartCount() == 0) Clear();
}

void SideDirectionBigObject::Clear() {
  if (BlockManager* registry = BlockManager::GetInstance()) registry->AddRainbowBox(this);
}

}  // namespace game

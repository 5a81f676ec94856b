/*
 * Shared ground for objects that cover several cells: placement records the footprint and resets
 * the hit marks, derived classes pick and count their visible parts through the two part queries,
 * and EndBomb opens the object to hits again after a blast. A part is taken by deactivating its
 * object, so the active state alone tells what is left.
 */
#include "blocks/big/big_object.h"

#include "blocks/big/big_object_sub.h"
#include "blocks/block_template.h"
#include "effects/particle_manager.h"

namespace game {

void BigObject::Setting(EColor /*color*/, CellPosition matrix, CellPosition _size) {
  size = _size;
  leftTopPosition = matrix;
  // The keys are board cells, so marks from an earlier placement must go first. A 2 x 2 object at
  // (4, 2) gets (4, 2), (4, 3), (5, 2) and (5, 3).
  isDamaged.clear();
  for (int i = 0; i < size.x; ++i) {
    for (int j = 0; j < size.y; ++j) isDamaged[matrix + CellPosition{i, j}] = false;
  }
  IsEndAnim = true;
}

void BigObject::EndBomb() {
  for (auto& [cell, damaged] : isDamaged) damaged = false;
  isDamagedOnce = false;
}

int BigObject::ActivePartCount() const {
  int count = 0;
  for (const BigObjectSub* part : subParts) count += part && part->IsActive() ? 1 : 0;
  return count;
}

// The order of subParts decides which match is returned; null entries are skipped.
BigObjectSub* BigObject::FirstActivePart(EColor color) const {
  for (BigObjectSub* part : subParts) {
    if (part && part->IsActive() && (color == EColor::NONE || part->Color == color)) return part;
  }
  return nullptr;
}

void BigObject::ShowParticle(EID id, EColor color, int hp, engine::Vector3 at) {
  if (ParticleManager* particles = ParticleManager::GetInstance()) particles->ShowParticle(id, color, hp, at);
}

// Rows count downward while local y points up, so matrix.y is subtracted.
BigObjectSub& AddBigObjectPart(engine::GameObject& object, CellPosition matrix, const char* spriteName) {
  engine::GameObject& child = object.world().CreateObject("Part", &object.transform());
  // The object stands at the middle of a 2 x 2 footprint.
  child.transform().SetLocalPosition({-0.4f + kBoardCell * matrix.x, 0.4f - kBoardCell * matrix.y, 0.f});
  auto& part = child.AddComponent<BigObjectSub>();
  part.subRenderer = &AddBoardSprite(child, spriteName);
  part.Matrix = matrix;
  return part;
}

}  // namespace game

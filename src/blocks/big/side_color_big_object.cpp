/*
 * Loses at most one part per blast: a side pop needs a part of its own colour, an explosion takes
 * the first one left. TakePart counts the part, switches it off and sets isDamagedOnce, which
 * blocks further hits until EndBomb; Damaged clears the object as soon as no part is active.
 * Update finds the object's position from the cells of its part blocks and sets the drawing order
 * once that is known.
 */
#include "blocks/big/side_color_big_object.h"

#include <algorithm>

#include "blocks/big/big_object_sub.h"
#include "blocks/block_manager.h"
#include "blocks/block_template.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/spotlight.h"

namespace game {

namespace {

constexpr CellPosition kUnknown{100, 100};

void Trigger(engine::Animator* animator, const char* name) {
  if (animator && animator->HasParameter(name)) animator->SetTrigger(name);
}

}  // namespace

void SideColorBigObject::BuildTemplate(engine::GameObject& obj) {
  auto& big = obj.AddComponent<SideColorBigObject>();
  big.renderers = &AddBoardSprite(obj, "BigSideColor");
  // Five parts around the middle: two on top, one in the middle, two below.
  for (CellPosition at :
       {CellPosition{0, 0}, CellPosition{1, 0}, CellPosition{0, 1}, CellPosition{1, 1}, CellPosition{0, 0}}) {
    BigObjectSub& part = AddBigObjectPart(obj, at, "");
    part.transform().SetLocalScale({0.6f, 0.6f, 1.f});
    big.subParts.push_back(&part);
    // The size is read before the push, so the five parts get 1 to 5 over the object's own order.
    big.renderersGroup.push_back({part.subRenderer, 1 + static_cast<int>(big.renderersGroup.size())});
  }
  // The fifth part was built at cell (0, 0) and moves to the middle here; its Matrix stays (0, 0).
  big.subParts.back()->transform().SetLocalPosition({});
}

void SideColorBigObject::Setting(EColor color, CellPosition matrix, CellPosition /*_size*/) {
  BigObject::Setting(color, matrix, {2, 2});
  ID = EID::BIG_SIDE_COLOR;
  isSorting = false;
  const BlockManager* registry = BlockManager::GetInstance();
  for (std::size_t i = 0; i < subParts.size(); ++i) {
    BigObjectSub* part = subParts[i];
    part->gameObject().SetActive(true);
    if (color == EColor::NONE && i >= std::size(kPartColours)) continue;  // keeps its template colour
    part->Color = color == EColor::NONE ? kPartColours[i] : color;
    if (registry) part->SetSprite(registry->GetBigSideColorSprite(part->Color));
  }
  // Replaces the position the base has just stored, so Update waits until a part block stands on a
  // cell instead of ordering by matrix.
  leftTopPosition = kUnknown;
}

void SideColorBigObject::SerchMyLeftTop() {
  const TileManager* board = TileManager::GetInstance();
  const auto parts = board ? board->SerchBigBlocks(this) : std::nullopt;
  if (!parts) return;
  for (const GameBlock* part : *parts) {
    const GameTile* cell = part->Tile();
    if (!cell) continue;
    const CellPosition at = cell->Matrix();
    if (leftTopPosition == kUnknown) {
      leftTopPosition = at;
    } else {
      // Each axis takes its own minimum: (4, 5) and (3, 6) give (3, 5) even before a part at that
      // cell is met.
      leftTopPosition = {std::min(leftTopPosition.x, at.x), std::min(leftTopPosition.y, at.y)};
    }
  }
}

void SideColorBigObject::Update() {
  if (isSorting) return;
  SerchMyLeftTop();
  if (leftTopPosition == kUnknown) return;
  if (renderers) renderers->sortingOrder = RowOrder();
  // Needed even with no spotlight on: it passes the order just set on the object to its parts.
  SetHighlight(false);
  isSorting = true;
}

void SideColorBigObject::TakePart(BigObjectSub& part) {
  if (StageRules* stage = StageRules::GetInstance())
    stage->CollectMission(EID::BIG_SIDE_COLOR, part.Color, &transform(), 0);
  ShowParticle(EID::BIG_SIDE_COLOR, part.Color, 0, part.transform().Position());
  PlaySound("clamBroken");
  part.gameObject().SetActive(false);
  isDamagedOnce = true;
}

void SideColorBigObject::SidePop(EColor color, EDirection /*direction*/, CellPosition /*matrix*/) {
  if (isDamagedOnce) return;
  BigObjectSub* part = color == EColor::NONE ? nullptr : FirstActivePart(color);
  if (!part) {
    // A miss leaves isDamagedOnce unset, so a pop of a matching colour in the same blast can still
    // take a part.
    Trigger(animator, "Around");
    return;
  }
  TakePart(*part);
  Damaged();
}

void SideColorBigObject::BombPop(CellPosition /*matrix*/) {
  if (isDamagedOnce) return;
  if (BigObjectSub* part = FirstActivePart()) TakePart(*part);
  Damaged();
}

void SideColorBigObject::Damaged() {
  Trigger(animator, "Damage");
  if (ActivePartCount() == 0) Clear();
}

void SideColorBigObject::SetHighlight(bool value) {
  ApplySpotlight(renderers, value);
  // Read after ApplySpotlight, so the parts follow whatever order it leaves on the object.
  const int base = renderers ? renderers->sortingOrder : 0;
  for (const RendererSortingGroup& entry : renderersGroup) {
    if (!entry.renderer) continue;
    entry.renderer->sortingOrder = entry.sortingValue + base;
    entry.renderer->maskInteraction =
        value ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
  }
}

void SideColorBigObject::Clear() {
  ShowParticle(EID::BIG_SIDE_COLOR, EColor::NONE, 0, transform().Position());
  if (TileManager* board = TileManager::GetInstance()) board->BigClear(this);
}

}  // namespace game

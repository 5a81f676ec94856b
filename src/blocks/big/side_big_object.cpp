/*
 * Takes the next part in the order of subParts for a hit, whatever its colour, side or cell. Both
 * kinds of pop go to Damaged, which counts the part for the mission and switches it off. Update
 * then finds that none are left and clears the object, so removal happens in the update and not
 * inside the hit. isDamagedOnce is not consulted, so several hits in one blast take several parts.
 */
#include "blocks/big/side_big_object.h"

#include "blocks/big/big_object_sub.h"
#include "blocks/block_template.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/spotlight.h"

namespace game {

void SideBigObject::BuildTemplate(engine::GameObject& obj) {
  auto& big = obj.AddComponent<SideBigObject>();
  big.baseSprite = &AddBoardSprite(obj, "BigSide");
  for (CellPosition at : {CellPosition{0, 0}, CellPosition{1, 0}, CellPosition{0, 1}, CellPosition{1, 1}}) {
    BigObjectSub& part = AddBigObjectPart(obj, at, "BIG_SIDE_NONE_1");
    big.subParts.push_back(&part);
    big.renderers.push_back(part.subRenderer);
  }
  engine::GameObject& top = obj.world().CreateObject("Top", &obj.transform());
  big.baseTopSprite = &AddBoardSprite(top, "");
}

void SideBigObject::Setting(EColor color, CellPosition matrix, CellPosition /*_size*/) {
  BigObject::Setting(color, matrix, {2, 2});
  ID = EID::BIG_SIDE;
  isRemove = false;
  // Parts switched off in an earlier use must come back here, or Update would count none and clear
  // the object at once.
  for (BigObjectSub* part : subParts) part->gameObject().SetActive(true);
  const int order = RowOrder();
  if (baseSprite) baseSprite->sortingOrder = order;
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    // For top-left row 3 the base gets 730, the four parts 731 to 734 and the top 735. The next
    // row up starts at 760, so the layers of two rows do not mix.
    if (renderers[i]) renderers[i]->sortingOrder = order + 1 + static_cast<int>(i);
  }
  if (baseTopSprite) baseTopSprite->sortingOrder = order + 1 + static_cast<int>(renderers.size());
}

void SideBigObject::SidePop(EColor /*color*/, EDirection /*direction*/, CellPosition /*matrix*/) {
  Damaged();
}

void SideBigObject::BombPop(CellPosition /*matrix*/) {
  Damaged();
}

void SideBigObject::Damaged() {
  if (animator && animator->HasParameter("Damage")) animator->SetTrigger("Damage");
  BigObjectSub* part = FirstActivePart();
  if (!part) return;
  if (part->animator && part->animator->HasParameter("Damage")) part->animator->SetTrigger("Damage");
  if (StageRules* stage = StageRules::GetInstance()) {
    stage->CollectMission(EID::BIG_SIDE, EColor::NONE, &part->transform(), 0);
  }
  part->gameObject().SetActive(false);
  IsEndAnim = false;
  ShowParticle(EID::BIG_SIDE, EColor::NONE, 1, transform().Position());
}

void SideBigObject::Update() {
  const bool animating = std::any_of(subParts.begin(), subParts.end(),
                                     [](const BigObjectSub* p) { return p && p->IsActive() && p->Damaged; });
  if (!animating) IsEndAnim = true;
  if (!isRemove && ActivePartCount() == 0) {
    // Set first, so Clear runs once even if Update is called again before the object is gone.
    isRemove = true;
    Clear();
  }
}

void SideBigObject::SetHighlight(bool value) {
  for (engine::SpriteRenderer* renderer : renderers) ApplySpotlight(renderer, value);
  ApplySpotlight(baseSprite, value);
  ApplySpotlight(baseTopSprite, value);
}

void SideBigObject::Clear() {
  // Read before BigClear takes the object off the board, because the effect is shown afterwards.
  const engine::Vector3 at = transform().Position();
  if (TileManager* board = TileManager::GetInstance()) board->BigClear(this);
  PlaySound("Box");
  ShowParticle(EID::BIG_SIDE, EColor::NONE, 0, at);
}

}  // namespace game

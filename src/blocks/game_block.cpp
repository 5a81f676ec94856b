#include "blocks/game_block.h"

#include <typeinfo>

#include "blocks/block_kind_table.h"
#include "blocks/block_manager.h"
#include "blocks/normal_block.h"
#include "blocks/obstacles/bomb_timer.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "effects/dummy_object.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/dynamic_object_pool.h"

namespace game {

namespace {

constexpr int kRows = 27;  // rows of the largest board; orders count down from its top row
constexpr int kMaxLaneWalk = 1000;

BlockSorting SortingOf(EID id) {
  const BlockKindRow* kind = FindBlockKind(id);
  return kind ? kind->sorting : BlockSorting::Layer;
}
bool HasTurnLabel(EID id) {
  const BlockKindRow* kind = FindBlockKind(id);
  return kind && !kind->turnLabelTemplate.empty();
}
bool HasDummy(EID id) {
  const BlockKindRow* kind = FindBlockKind(id);
  return kind && !kind->overlayTemplate.empty();
}
bool IsTimeBomb(EID id) {
  return id == EID::TIMEBOMB_ICE || id == EID::TIMEBOMB_LAVA;
}

}  // namespace

int GameBlock::LayerOrder(EDepth depth, int row, bool highlighted) {
  return static_cast<int>(depth) + 30 * (kRows - row) + (highlighted ? 1000 : 0);
}

bool GameBlock::OnDamagedCell() const {
  const GameTile* cell = Tile();
  return cell && cell->IsDamagedThisTurn();
}

bool GameBlock::IsProtected() const {
  return OnDamagedCell() && isInvicibility;
}

void GameBlock::Init() {
  if (!blockRenderer) blockRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
  property.ClearFlags();
  DropInputsChanged();
  BoardRevision::Changed();
  // A pooled block comes back with the hit points and lightning count of its last life; start
  // from a fresh block's.
  hp = 1;
  RainbowLightningCount = 0;
}

void GameBlock::Setting(EColor colour, EID kind, int hitPoints, int extra) {
  id = kind;
  color = colour;
  etc = extra;
  exceptionVector = {};
  if (kind == EID::HORIZONTAL || kind == EID::VERTICAL || kind == EID::RHOMBUS) color = EColor::NONE;
  if (auto* timer = gameObject().GetComponentInChildren<BombTimer>(true)) timer->SetTurn(etc);
  if (auto* dummy = gameObject().GetComponentInChildren<DummyObject>(true)) dummy->Clear();
  IsMatchMark = false;
  SetIsDropped(false);
  isCombine = false;
  BoardRevision::Changed();
  isRainbowActive = false;
  if (hitPoints >= hp) hp = hitPoints;
  if (blockRenderer) blockRenderer->color = engine::Color::White();
}

void GameBlock::SetProperty(const BlockProperty* record) {
  if (record) {
    property = *record;
  } else {
    property = BlockProperty::PlainBlockDefaults();
  }
  DropInputsChanged();
  BoardRevision::Changed();
  const bool tappable = property.depth == EDepth::NORMAL || property.depth == EDepth::TOP;
  if (collider) collider->SetEnabled(tappable);
}

void GameBlock::SetTile(GameTile* cell) {
  if (!cell) return;
  tile = cell;
  BoardRevision::Changed();
  // The orders only decide what is drawn over what: a world that never draws leaves them as
  // they are at every placing.
  if (world().Draws()) ChangeSortingOrder(false);
  if (registered) {
    if (BlockManager* registry = BlockManager::GetInstance()) registry->NoteBlockPlaced(*this);
  }
}

EID GameBlock::PreviewKey(int level) const {
  if (id == EID::NORMAL && level >= 1 && level <= 3) {
    return static_cast<EID>(static_cast<int>(EID::NORMAL_ROCKET) + level - 1);
  }
  return id;
}

void GameBlock::ApplySprite(int level) {
  BlockManager* registry = BlockManager::GetInstance();
  engine::SpritePtr sprite;
  const EID key = PreviewKey(level);
  if (registry && !registry->IsBigBlock(id) && id != EID::TABLET) sprite = registry->GetBlockSprite(key, color, hp);
  if (blockRenderer) blockRenderer->sprite = sprite;
  StageRules* stage = StageRules::GetInstance();
  if (!(stage && stage->IsTutorialActive())) {
    if (blockRenderer) blockRenderer->sortingOrder = static_cast<int>(property.depth);
    if (Tile() && world().Draws()) ChangeSortingOrder(false);
  }
  if (tintBlock) tintBlock->sprite = sprite;
  RememberShown(key);
}

void GameBlock::ApplyPreview(int level) {
  if (!ShowsPreview(PreviewKey(level))) ApplySprite(level);
}

// Only the sprite of a block drawn the plain way is remembered: what its ApplySprite writes
// then follows from that sprite and the block's layer and row alone.
void GameBlock::RememberShown(EID key) {
  shown.valid = false;
  const BlockManager* registry = BlockManager::GetInstance();
  if (!registry || !blockRenderer || typeid(*this) != typeid(NormalBlock)) return;
  const BlockKindRow* kind = FindBlockKind(id);
  if (kind &&
      (kind->sorting != BlockSorting::Layer || !kind->overlayTemplate.empty() || !kind->turnLabelTemplate.empty())) {
    return;
  }
  shown.valid = true;
  shown.drawEpoch = registry->DrawEpoch();
  shown.key = key;
  shown.id = id;
  shown.color = color;
  shown.hp = hp;
  shown.sprite = blockRenderer->sprite;
}

// True when ApplySprite would write only what the renderers hold already: the same sprite and,
// on a cell, the plain order of the block's layer and row, drawn inside the board's mask. (A
// tutorial's ApplySprite writes the sprites alone, so this holds for it too.)
bool GameBlock::ShowsPreview(EID key) const {
  if (!shown.valid || shown.key != key || shown.id != id || shown.color != color || shown.hp != hp) return false;
  if (blockRenderer->sprite != shown.sprite) return false;
  const engine::SpriteRenderer* tint = tintBlock.Get();
  if (tint && tint->sprite != shown.sprite) return false;
  if (const GameTile* cell = Tile()) {
    const int order = LayerOrder(property.depth, cell->Matrix().y, false);
    if (blockRenderer->sortingOrder != order ||
        blockRenderer->maskInteraction != engine::SpriteMaskInteraction::VisibleInsideMask) {
      return false;
    }
    if (tint && tint->sortingOrder != order + 1) return false;
  } else if (blockRenderer->sortingOrder != static_cast<int>(property.depth)) {
    return false;
  }
  const BlockManager* registry = BlockManager::GetInstance();
  return registry && registry->DrawEpoch() == shown.drawEpoch;
}

void GameBlock::BasePop() {
  if (IsProtected()) return;
  GameTile* cell = Tile();
  if (StageRules* stage = StageRules::GetInstance()) {
    stage->AddScore(50);
    if (cell) stage->ShowScoreText(50, cell->Matrix().x, cell->Matrix().y, color);
  }
  if (cell && property.depth == EDepth::NORMAL && (id == EID::NORMAL || IsTimeBomb(id) || id == EID::CHAMELEON)) {
    cell->RegisterSidePop(color);
  }
}

void GameBlock::Pop(bool /*showParticle*/) {
  BasePop();
}

void GameBlock::BaseAttacked(int damage) {
  GameTile* cell = Tile();
  if (cell && id != EID::GOLD && id != EID::TABLET_FLOOR) cell->SetIsDamagedThisTurn(true);
  hp = std::max(0, hp - damage);
}

void GameBlock::Attacked(int damage, bool /*showParticle*/) {
  BaseAttacked(damage);
}

void GameBlock::BaseBombPop() {
  if (IsMasterBlock || IsBombed) return;
  if (OnDamagedCell() && property.depth != EDepth::FLOOR && id != EID::GOLD && isInvicibility) return;
  IsBombed = true;
  Attacked(1, true);
}

void GameBlock::BombPop() {
  BaseBombPop();
}

bool GameBlock::DropCheck(GameTile* target) {
  return target && !target->NormalBlock() && !isMoving;
}

void GameBlock::Remove() {
  if (StageRules* stage = StageRules::GetInstance()) stage->CollectMission(id, color, &transform(), 0);
}

void GameBlock::Clear() {
  StopMotion();
  isMoving = false;
  IsBombed = false;
  IsMatchMark = false;
  IsMasterBlock = false;
  isRainbowActive = false;
  isDropMoving = false;
  isCombine = false;
  IsPopConditionClear = false;
  directionMatchCounts.fill(0);
  serventBlocks.clear();
  myMasterBlock.Reset();
  StopAllCoroutines();
  id = EID::NONE;
  tile.Reset();
  BoardRevision::Changed();
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  if (auto* timer = gameObject().GetComponentInChildren<BombTimer>(true)) {
    timer->Clear();
    if (!pool || !pool->PoolObject(&timer->gameObject(), false)) world().Destroy(&timer->gameObject());
  }
  if (auto* dummy = gameObject().GetComponentInChildren<DummyObject>(true)) dummy->Clear();
  if (BlockManager* registry = BlockManager::GetInstance()) registry->RemoveBlockFromList(this);
  if (!pool || !pool->PoolObject(&gameObject(), true)) world().Destroy(&gameObject());
}

void GameBlock::ApplyOrder(int order, bool on) {
  if (blockRenderer) {
    blockRenderer->sortingOrder = order;
    blockRenderer->maskInteraction =
        on ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
  }
  if (tintBlock) tintBlock->sortingOrder = order + 1;
}

// The orders both the spotlight and a re-sort give: by layer and row, with the rockets, the
// covers and the time-bomb label on their own orders. `dummyOrder` re-sorts a bomb's overlay too.
void GameBlock::ApplyRowOrder(bool on, bool dummyOrder) {
  const GameTile* cell = Tile();
  if (!cell) return;
  const int row = cell->Matrix().y;
  const int lit = on ? 1000 : 0;
  ApplyOrder(LayerOrder(property.depth, row, on), on);
  if (SortingOf(id) == BlockSorting::Rocket) ApplyOrder(927 - row + lit, on);
  if (HasDummy(id)) {
    if (auto* dummy = gameObject().GetComponentInChildren<DummyObject>(true)) {
      dummy->SetHighlight(on);
      if (dummyOrder) dummy->ChangeSortingOrder(927 - row + lit);
    }
  }
  if (!blockRenderer) return;
  if (SortingOf(id) == BlockSorting::Cover) blockRenderer->sortingOrder = 977 - row + lit;
  if (HasTurnLabel(id)) {
    if (auto* timer = gameObject().GetComponentInChildren<BombTimer>(true)) {
      timer->SetSortingOrder(blockRenderer->sortingOrder + 1);
    }
  }
}

void GameBlock::SetHighlight(bool on) {
  ApplyRowOrder(on, false);
}

void GameBlock::ChangeSortingOrder(bool on) {
  ApplyRowOrder(on, true);
}

void GameBlock::SetPosition(GameTile* cell) {
  if (cell || !Tile()) return;
  transform().SetPosition(Tile()->GetPosition() + exceptionVector);
  ChangeSortingOrder(false);
}

bool GameBlock::IsDropAbleMaybe() const {
  if (!IsDropAble()) return false;
  const TileManager* board = TileManager::GetInstance();
  if (!board) return false;
  const GameTile* current = Tile();
  // A lane never repeats a cell; the bound keeps a walk across lanes finite as well.
  int steps = 0;
  for (const GameTile* next = board->GetNextTileOrNull(current); next && steps < kMaxLaneWalk;
       current = next, next = board->GetNextTileOrNull(current), ++steps) {
    const bool leaves = current->IsDropAble(current->DropDirection());
    if (leaves && next->IsDroppedAble()) return true;
    if (!leaves) return false;
  }
  return false;
}

void GameBlock::SetColliderEnable(bool on) {
  if (collider) collider->SetEnabled(on);
}

engine::Animator* GameBlock::AnimatorFor(std::string_view parameter) {
  if (!animator || !animator->HasParameter(parameter)) return nullptr;
  // Templates may keep the animator off until the block first animates: a board full of idle
  // obstacles then steps no animator at all.
  if (!animator->Enabled()) animator->SetEnabled(true);
  return animator;
}

void GameBlock::SetAnimTrigger(std::string_view name) {
  if (engine::Animator* a = AnimatorFor(name)) a->SetTrigger(name);
}

void GameBlock::SetAnimBool(std::string_view name, bool value) {
  if (engine::Animator* a = AnimatorFor(name)) a->SetBool(name, value);
}

void GameBlock::SetAnimInteger(std::string_view name, int value) {
  if (engine::Animator* a = AnimatorFor(name)) a->SetInteger(name, value);
}

void GameBlock::TweenMoveEnd() {
  if (Tile()) transform().SetPosition(Tile()->GetPosition());
}

}  // namespace game

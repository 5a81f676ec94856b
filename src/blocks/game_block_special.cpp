// The block's side of a special's creation: the tapped block of a large group becomes the
// group's special, the group's blocks fly onto it first, and a bomb or rainbow carries its look
// on an overlay child.

#include "blocks/block_kind_table.h"
#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "blocks/item_info.h"
#include "blocks/obstacles/bomb_timer.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "effects/dummy_object.h"
#include "engine/animation/tween_system.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/dynamic_object_pool.h"

namespace game {
namespace {

constexpr float kFlightBack = 0.1f;  // the block backs away by a tenth of the way first
constexpr float kFlightEnd = 0.3f;

EID SpecialOf(EItem item, EID unchanged) {
  switch (item) {
    case EItem::HORIZONTAL_BOMB:
      return EID::HORIZONTAL;
    case EItem::VERTICAL_BOMB:
      return EID::VERTICAL;
    case EItem::RHOMBUS_BOMB:
      return EID::RHOMBUS;
    case EItem::X_BOMB:
      return EID::X;
    case EItem::COLOR_BOMB:
      return EID::COLOR_BOMB;
    case EItem::FISH:
      return EID::FISH;
    default:
      return unchanged;
  }
}

// Two legs with flat tangents: each eases in and out.
engine::AnimationCurve FlightCurve(float from, float to) {
  return engine::AnimationCurve(
      {{0.f, from, 0.f, 0.f}, {kFlightBack, from + 0.1f * (from - to), 0.f, 0.f}, {kFlightEnd, to, 0.f, 0.f}});
}

}  // namespace

void GameBlock::SetMasterBlock(EItem item) {
  masterID = SpecialOf(item, masterID);
  const EColor groupColor = color;
  if (masterID == EID::HORIZONTAL || masterID == EID::VERTICAL || masterID == EID::RHOMBUS) color = EColor::NONE;
  BoardRevision::Changed();
  exceptionVector = {};
  SetPosition();
  IsMasterBlock = true;
  if (Tile()) {
    if (BlockManager* registry = BlockManager::GetInstance()) registry->AddCreateItem(ItemInfo(*this));
  }
  MasterPop(groupColor);
}

void GameBlock::MasterPop(EColor sidePopColour) {
  GameTile* cell = Tile();
  if (auto* timer = gameObject().GetComponentInChildren<BombTimer>(true)) {
    timer->Clear();
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool || !pool->PoolObject(&timer->gameObject(), false)) world().Destroy(&timer->gameObject());
  }
  // A block that is already a special (an X or a fish in a plain group) goes off as it turns.
  if (id != EID::NORMAL && cell) cell->RegisterBombPop(this);
  if (StageRules* stage = StageRules::GetInstance()) stage->CollectMission(id, color, &transform(), 0);
  if (cell) {
    cell->RegisterFloorPop();
    cell->RegisterSidePop(sidePopColour);
  }
}

void GameBlock::BlastCombineMove(GameBlock* target) {
  if (!target || !target->Tile()) return;
  if (const GameTile* cell = Tile()) {
    const GameBlock* top = cell->GetTopBlockOrNull();
    if (top && top->ID() == EID::JAIL) return;
  }
  world().GetSystem<engine::TweenSystem>().Kill(dropSequence);
  if (BlockManager* registry = BlockManager::GetInstance()) registry->SetcombineMoveCount(true);
  combineCurve_X.ClearKeys();
  combineCurve_Y.ClearKeys();
  StartCoroutine(CombineFlight(target));
}

engine::Routine GameBlock::CombineFlight(engine::Handle<GameBlock> target) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  engine::Handle<engine::GameObject> trail(pool ? pool->GetObjectForType("Particle_VosselMove", false) : nullptr);
  if (trail) {
    trail->transform().SetParent(&transform(), false);
    trail->transform().SetLocalPosition({});
  }
  const engine::Vector3 from = transform().Position();
  const engine::Vector3 to = target ? target->transform().Position() : from;
  // The way there is only seen: a world that never draws leaves the block where it is until the
  // flight's end puts it where a drawn flight ends.
  const bool drawn = world().Draws();
  if (drawn) {
    combineCurve_X = FlightCurve(from.x, to.x);
    combineCurve_Y = FlightCurve(from.y, to.y);
  }
  float t = 0.f;
  while (t < kFlightEnd) {
    t += engine::Time::DeltaTime();
    if (drawn) transform().SetPosition({combineCurve_X.Evaluate(t), combineCurve_Y.Evaluate(t), 0.f});
    co_await engine::WaitForEndOfFrame{};
  }
  if (target) {
    transform().SetPosition(target->transform().Position());
  } else if (!drawn) {
    transform().SetPosition({FlightCurve(from.x, to.x).Evaluate(t), FlightCurve(from.y, to.y).Evaluate(t), 0.f});
  }
  if (trail) {
    DynamicObjectPool* p = DynamicObjectPool::GetInstance();
    if (!p || !p->PoolObject(trail.Get(), false)) world().Destroy(trail.Get());
  }
  if (BlockManager* registry = BlockManager::GetInstance()) registry->SetcombineMoveCount(false);
  co_await engine::WaitForEndOfFrame{};
}

void GameBlock::AttachSpecialOverlay() {
  const BlockKindRow* kind = FindBlockKind(id);
  if (!kind || kind->overlayTemplate.empty()) return;
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  engine::GameObject* overlay = pool ? pool->GetObjectForType(kind->overlayTemplate, false) : nullptr;
  if (!overlay) return;
  overlay->transform().SetParent(&transform(), false);
  overlay->transform().SetPosition(transform().Position());
  if (auto* dummy = overlay->GetComponent<DummyObject>())
    dummy->SetDummySprite(blockRenderer ? blockRenderer->sprite : nullptr);
  if (blockRenderer) blockRenderer->sprite = nullptr;
}

}  // namespace game

/*
 * Moves a 2 x 2 picture after its part blocks. Each FixedUpdate reads the parts' cells, starts a
 * fall when their top-left cell has changed, and accelerates the picture towards it until Land
 * snaps it into place. Landing either marks the relic clear, when enough parts are on END cells,
 * or plays a bounce. Hits take nothing from it, and Clear does its work once, only after a landing
 * that marked it.
 */
#include "blocks/big/relic_big_object.h"

#include <algorithm>

#include "blocks/block_template.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "effects/animation_manager.h"
#include "engine/animation/tween_system.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/spotlight.h"

namespace game {

namespace {

constexpr CellPosition kUnknown{100, 100};
constexpr float kBounceOut = 0.3f;
constexpr float kBounceBack = 0.2f;

}  // namespace

void RelicBigObject::BuildTemplate(engine::GameObject& obj) {
  auto& relic = obj.AddComponent<RelicBigObject>();
  relic.renderer = &AddBoardSprite(obj, "BigRelic");
}

void RelicBigObject::Setting(EColor color, CellPosition matrix, CellPosition /*_size*/) {
  BigObject::Setting(color, matrix, {2, 2});
  ID = EID::BIG_RELIC;
  myleftTop = leftTopPosition;
  isDrop = false;
  isRemove = false;
  speed = CurrentDropTuning().dropStartSpeed;
  if (renderer) renderer->sortingOrder = 820 - 30 * myleftTop.y;
}

void RelicBigObject::SidePop(EColor /*color*/, EDirection /*direction*/, CellPosition /*matrix*/) {
  if (isDamagedOnce) return;
  // One hit passes until EndBomb resets the flag. Damaged is the base's empty method here, so the
  // relic loses nothing.
  isDamagedOnce = true;
  Damaged();
}

void RelicBigObject::BombPop(CellPosition /*matrix*/) {
  if (isDamagedOnce) return;
  isDamagedOnce = true;
  Damaged();
}

void RelicBigObject::SerchMyLeftTop() {
  const TileManager* board = TileManager::GetInstance();
  const auto parts = board ? board->SerchBigBlocks(this) : std::nullopt;
  if (!parts || parts->empty()) return;
  const CellPosition old = myleftTop;
  myleftTop = kUnknown;
  for (const GameBlock* part : *parts) {
    const GameTile* cell = part->Tile();
    if (!cell) continue;
    const CellPosition p = cell->Matrix();
    // A cell replaces the best so far when it is no further right or down and strictly better on
    // one axis. For parts met as (4, 6), (3, 6), (4, 5), (3, 5) the result is (4, 6), then (3, 6),
    // unchanged, then (3, 5).
    if (myleftTop == kUnknown || (p.x < myleftTop.x && p.y <= myleftTop.y) ||
        (p.x <= myleftTop.x && p.y < myleftTop.y)) {
      myleftTop = p;
    }
  }
  if (myleftTop == kUnknown) myleftTop = old;  // no part stands on a cell
  if (myleftTop == old) return;
  leftTopPosition = myleftTop;
  isDrop = true;
  speed = CurrentDropTuning().dropStartSpeed;
  // A bounce still running would keep writing positions around the old landing point over the new
  // fall.
  world().GetSystem<engine::TweenSystem>().Kill(dropSequence);
  dropSequence.Reset();
}

bool RelicBigObject::RelicClearCheck() const {
  const TileManager* board = TileManager::GetInstance();
  const auto parts = board ? board->SerchBigBlocks(this) : std::nullopt;
  if (!parts) return false;
  const auto onEnd = std::count_if(parts->begin(), parts->end(), [](const GameBlock* part) {
    return part->Tile() && part->Tile()->TileKind() == ETileKind::END;
  });
  return onEnd >= 2;
}

void RelicBigObject::FixedUpdate() {
  SerchMyLeftTop();
  if (!isDrop) return;
  const TileManager* board = TileManager::GetInstance();
  const GameTile* cell = board ? board->GetTileOrNull(myleftTop) : nullptr;
  if (!cell) return;
  const DropTuning t = CurrentDropTuning();
  const float step = engine::Time::DeltaTime();
  const engine::Vector3 target = cell->GetPosition() + ImagePosition;
  speed = std::min(t.dropMaxSpeed, speed + t.dropAcc * step);
  engine::Vector3 at = transform().Position();
  const engine::Vector3 d = target - at;
  const float length = d.Magnitude();
  // A step that would reach or pass the target ends on it, so the picture cannot overshoot: at
  // speed 3 a step of 0.02 covers 0.06, which snaps from 0.05 away.
  at = length <= step * speed || length == 0.f ? target : at + d * (step * speed / length);
  transform().SetPosition(at);
  // movingRange is compared with a squared distance, so a value of 0.01 would mean 0.1 units.
  if ((target - at).SqrMagnitude() < t.movingRange) Land(target);
}

void RelicBigObject::Land(engine::Vector3 target) {
  transform().SetPosition(target);
  isDrop = false;
  if (renderer) renderer->sortingOrder = 820 - 30 * myleftTop.y;
  if (RelicClearCheck()) {
    isClear = true;
    return;
  }
  if (animator && animator->HasParameter("DropEnd")) animator->SetTrigger("DropEnd");
  auto& tweens = world().GetSystem<engine::TweenSystem>();
  tweens.Kill(dropSequence);
  const engine::Vector3 bounce = bounceVector;
  dropSequence = tweens.Value(
      transform(), [] { return 0.f; },
      [this, target, bounce](float time) {
        // The eased time runs from 0 to 0.5, and out climbs to 1 at 0.3 and returns to 0 at 0.5.
        // At 0.4 it is 0.5, which puts the picture 0.1 above the target with the default
        // bounceVector.
        const float out = time < kBounceOut ? time / kBounceOut : 1.f - (time - kBounceOut) / kBounceBack;
        transform().SetPosition(target + bounce * out);
      },
      kBounceOut + kBounceBack, kBounceOut + kBounceBack, {.ease = engine::Ease::OutQuart});
  speed = CurrentDropTuning().dropStartSpeed;
}

void RelicBigObject::SetHighlight(bool value) {
  ApplySpotlight(renderer, value);
}

void RelicBigObject::Clear() {
  if (!isClear || isRemove) return;
  // Set before the mission is counted, so a second call cannot count the relic again.
  isRemove = true;
  if (StageRules* stage = StageRules::GetInstance())
    stage->CollectMission(EID::BIG_RELIC, EColor::NONE, &transform(), 0);
  if (TileManager* board = TileManager::GetInstance()) board->BigClear(this);
}

}  // namespace game

// How a block travels: the fall along its path points at every fixed step with a speed that
// grows to a cap and ends in a small bounce, the entry above a START cell, the rail step, the
// tunnel hop, the shuffle glide and the swap. The lanes decide where a block goes; this decides
// how it gets there and which flags say it is under way.

#include <algorithm>

#include "blocks/block_manager.h"
#include "blocks/fall_position.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "effects/animation_manager.h"
#include "engine/animation/tween_system.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "foundation/dynamic_object_pool.h"

namespace game {
namespace {

// A path point farther than this (squared) is taken at once instead of travelled.
constexpr float kJumpSqrDistance = 1.2f;
constexpr float kSpawnSpacing = 1.15f;  // in cells, between blocks queued above a START cell
constexpr float kBounceOut = 0.3f;
constexpr float kBounceBack = 0.2f;
constexpr float kRailStep = 0.09f;
constexpr float kRailFadeIn = 0.02f;
constexpr float kShuffleGlide = 0.22f;
constexpr float kTunnelSettle = 0.02f;

// One cell against a direction: the side a block falling that way comes from.
engine::Vector3 Behind(EDirection d, engine::Vector2 cell) {
  switch (d) {
    case EDirection::UP:
      return {0.f, -cell.y, 0.f};
    case EDirection::LEFT:
      return {cell.x, 0.f, 0.f};
    case EDirection::RIGHT:
      return {-cell.x, 0.f, 0.f};
    case EDirection::DOWN:
      return {0.f, cell.y, 0.f};
    default:
      return {};
  }
}

engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
  const engine::Vector3 d = to - from;
  const float length = d.Magnitude();
  if (length <= maxStep || length == 0.f) return to;
  return from + d * (maxStep / length);
}

engine::Vector2 CellSize() {
  const TileManager* board = TileManager::GetInstance();
  return board ? board->TileSize() : engine::Vector2{0.8f, 0.8f};
}

}  // namespace

GameBlock::~GameBlock() {
  DropInputsChanged();
  BoardRevision::Changed();
}

void GameBlock::OnRecycle() {
  // Every handle to this block is empty now, so the cells listing it no longer count it.
  DropInputsChanged();
  listingCells.clear();
  BoardRevision::Changed();
}

void GameBlock::DropInputsChanged() {
  for (GameTile* cell : listingCells) cell->BlocksChanged();
}

void GameBlock::NoteUnlistedFrom(GameTile* cell) {
  const auto it = std::find(listingCells.begin(), listingCells.end(), cell);
  if (it != listingCells.end()) listingCells.erase(it);
}

void GameBlock::FixedUpdate() {
  if (isDropMoving) {
    if (!destination.empty() && !isMoving) {
      const DropTuning t = CurrentDropTuning();
      const float step = engine::Time::DeltaTime();
      speed = std::min(t.dropMaxSpeed, speed + t.dropAcc * step);
      const engine::Vector3 point = destination.front();
      FallPosition position(transform());
      const engine::Vector3 at = position.Get();
      if ((at - point).SqrMagnitude() > kJumpSqrDistance) {
        position.Set(point);
        destination.erase(destination.begin());
      } else {
        // A step that comes within reach of the point ends on it.
        const engine::Vector3 moved = MoveTowards(at, point, step * speed);
        const bool arrived = (moved - point).SqrMagnitude() < t.movingRange;
        position.Set(arrived ? point : moved);
        if (arrived) destination.erase(destination.begin());
      }
    }
    if (destination.empty()) Land();
    if (isDropMoving) return;
  }
  if (!destination.empty()) {
    destination.clear();
    if (Tile()) transform().SetPosition(Tile()->GetPosition());
  }
  // Nothing to move until a fall or a tunnel wakes it: a settled board costs the fixed steps nothing.
  SleepFixedUpdate();
}

void GameBlock::SetIsDropMoving(bool value) {
  const bool starts = value && !isDropMoving;
  isDropMoving = value;
  if (!starts) return;
  if (BlockManager* registry = BlockManager::GetInstance()) registry->NoteDropMoving(this);
}

void GameBlock::TrackTween(engine::TweenHandle tween) {
  std::erase_if(valueTweens, [](const engine::TweenHandle& t) { return !t; });
  valueTweens.push_back(std::move(tween));
}

void GameBlock::StopMotion() {
  if (engine::World* w = engine::World::CurrentOrNull()) {
    auto& tweens = w->GetSystem<engine::TweenSystem>();
    for (const engine::TweenHandle& t : valueTweens) tweens.Kill(t);
    tweens.Kill(dropSequence);
  }
  valueTweens.clear();
  dropSequence.Reset();
  destination.clear();
  isTunnel = false;
}

void GameBlock::Land() {
  isDropMoving = false;
  GameTile* cell = Tile();
  if (cell) {
    const engine::Vector3 rest = cell->GetPosition() + exceptionVector;
    transform().SetPosition(rest);
    switch (cell->DropDirection()) {
      case EDirection::UP:
        bounceVector = {0.f, -bounceValue, 0.f};
        break;
      case EDirection::LEFT:
        bounceVector = {bounceValue, 0.f, 0.f};
        break;
      case EDirection::RIGHT:
        bounceVector = {-bounceValue, 0.f, 0.f};
        break;
      case EDirection::DOWN:
        bounceVector = {0.f, bounceValue, 0.f};
        break;
      default:
        break;
    }
    // Only the bounce of the last landing runs: the one before is killed without being completed.
    auto& tweens = world().GetSystem<engine::TweenSystem>();
    tweens.Kill(dropSequence);
    // Out along the bounce in 0.3 s and back in 0.2 s, the whole eased out-quartic.
    dropSequence = tweens.Bounce(transform(), rest, bounceVector, kBounceOut, kBounceBack,
                                 {.ease = engine::Ease::OutQuart, .onComplete = [this] { TweenMoveEnd(); }});
  }
  speed = 0.f;
}

bool GameBlock::Drop(GameTile* /*target*/, const std::vector<engine::Vector3>* /*path*/) {
  SetIsDropped(false);
  return true;
}

bool GameBlock::StartFall(GameTile* target, const std::vector<engine::Vector3>* path) {
  SetIsDropped(false);
  if (!target || target->NormalBlock() || isMoving) return false;
  std::erase_if(valueTweens, [](const engine::TweenHandle& t) { return !t; });
  if (dropSequence || !valueTweens.empty()) {
    auto& tweens = world().GetSystem<engine::TweenSystem>();
    for (const engine::TweenHandle& t : valueTweens) tweens.Pause(t);
    tweens.Kill(dropSequence);
  }
  tile.Reset();
  BoardRevision::Changed();
  SetTile(target);
  if (path) {
    destination.insert(destination.end(), path->begin(), path->end());
  } else {
    destination.push_back(target->GetPosition());
  }
  WakeFixedUpdate();
  if (!isDropMoving) {
    SetIsDropMoving(true);
    speed = CurrentDropTuning().dropStartSpeed;
  }
  return true;
}

void GameBlock::SetStartTile(GameTile* entry, int behind) {
  isMoving = false;
  if (!entry) return;
  const engine::Vector3 back = Behind(entry->DropDirection(), CellSize()) * kSpawnSpacing;
  transform().SetPosition(entry->GetPosition() + back * static_cast<float>(behind));
  std::vector<engine::Vector3> path;
  for (int k = behind - 1; k >= 0; --k) path.push_back(entry->GetPosition() + back * static_cast<float>(k));
  GameTile* last = entry->WalkDropPath(*this, path);  // the entry itself when the lane is full
  SetTile(last);
  destination.insert(destination.end(), path.begin(), path.end());
  WakeFixedUpdate();
  if (!isDropMoving) {
    SetIsDropMoving(true);
    speed = CurrentDropTuning().dropStartSpeed;
  }
}

bool GameBlock::Move(GameTile* /*target*/) {
  SetIsDropped(false);
  return true;
}

bool GameBlock::StepTo(GameTile* target) {
  SetIsDropped(false);
  if (isMoving || !target) return false;
  isMoving = true;
  tile.Reset();
  BoardRevision::Changed();
  SetTile(target);
  auto& tweens = world().GetSystem<engine::TweenSystem>();
  TrackTween(tweens.Move(transform(), target->GetPosition(), kRailStep,
                         {.ease = engine::Ease::Linear, .onComplete = [this] { isMoving = false; }}));
  if (blockRenderer) {
    engine::Color c = blockRenderer->color;
    c.a = 0.5f;
    blockRenderer->color = c;
    TrackTween(tweens.Fade(*blockRenderer, 1.f, kRailFadeIn, {.ease = engine::Ease::Linear}));
  }
  return true;
}

bool GameBlock::EnterTunnel(GameTile* exit, EDirection startDirection, EDirection endDirection) {
  SetIsDropped(false);
  if (!exit || exit->NormalBlock()) return false;
  if (startDirection == EDirection::NONE && !destination.empty()) return false;
  world().GetSystem<engine::TweenSystem>().Kill(dropSequence);
  isMoving = false;
  isTunnel = true;
  // Half a cell before the exit, against the way it comes out: it shows up there and falls in.
  const EDirection side = endDirection == EDirection::NONE ? exit->DropDirection() : endDirection;
  const engine::Vector3 point = exit->GetPosition() + Behind(side, CellSize()) * 0.5f;
  StartCoroutine(TunnelHop(exit, point));
  return true;
}

engine::Routine GameBlock::TunnelHop(engine::Handle<GameTile> exit, engine::Vector3 point) {
  engine::Handle<GameTile> entrance(Tile());
  tile.Reset();
  BoardRevision::Changed();
  SetTile(exit.Get());
  if (!isDropMoving) {
    SetIsDropMoving(true);
    speed = CurrentDropTuning().dropStartSpeed;
  }
  if (exit) destination.push_back(exit->GetPosition());
  WakeFixedUpdate();
  co_await engine::NextFrame{};
  isTunnel = false;
  transform().SetPosition(point);
  co_await engine::WaitForSeconds{kTunnelSettle};
  co_await engine::NextFrame{};
  isMoving = false;
  if (GameTile* left = entrance.Get()) left->RemoveBlock(this);
}

void GameBlock::MoveShuffle(GameTile* cell) {
  if (!cell) return;
  isMoving = true;
  TrackTween(world().GetSystem<engine::TweenSystem>().Move(
      transform(), cell->GetPosition() + exceptionVector, kShuffleGlide,
      {.ease = engine::Ease::Linear, .onComplete = [this] { isMoving = false; }}));
}

void GameBlock::Swap(GameTile* cell) {
  BlockManager* registry = BlockManager::GetInstance();
  if (registry) registry->StartBlockSwap();
  const engine::Vector3 to = (cell ? cell->GetPosition() : engine::Vector3{}) + exceptionVector;
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  engine::Handle<engine::GameObject> trail(pool ? pool->GetObjectForType("Particle_VosselMove", true) : nullptr);
  if (trail) {
    trail->transform().SetParent(&transform(), false);
    trail->transform().SetLocalPosition({});
  }
  engine::Handle<GameTile> target(cell);
  TrackTween(world().GetSystem<engine::TweenSystem>().Move(
      transform(), to, CurrentDropTuning().swapSpeed, {.onComplete = [this, target, trail] {
        SetTile(target.Get());
        if (BlockManager* r = BlockManager::GetInstance()) r->EndBlockSwap();
        if (DynamicObjectPool* p = DynamicObjectPool::GetInstance(); p && trail) p->PoolObject(trail.Get(), true);
      }}));
}

}  // namespace game

/*
 * Draws a delay once at start and schedules the object's removal, which tries the pool before the
 * world.
 */
#include "foundation/auto_destroy.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "foundation/dynamic_object_pool.h"

namespace game {

void AutoDestroy::Start() {
  // A minimum of 3 with a maximum of 1 skips the draw and gives 3.
  destroyTime = minTime > maxTime ? minTime : engine::Random::Range(minTime, maxTime);
  Invoke(destroyTime, [this] { DestroySelf(); });
}

void AutoDestroy::DestroySelf() {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  if (!pool || !pool->PoolObject(&gameObject(), false)) world().Destroy(&gameObject());
}

}  // namespace game

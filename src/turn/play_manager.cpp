/*
 * Readies the object pool before the turn loop, whose first state sets up the stage; an absent
 * manager skips its step.
 */
#include "turn/play_manager.h"

#include "engine/core/world.h"
#include "foundation/dynamic_object_pool.h"
#include "turn/logic_manager.h"

namespace game {

void PlayManager::Start() {
  world().targetFrameRate = 60;
  if (DynamicObjectPool* pool = DynamicObjectPool::GetInstance()) pool->Init();
  if (LogicManager* logic = LogicManager::GetInstance()) logic->Init();
}

}  // namespace game

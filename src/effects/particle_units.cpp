#include "effects/particle_units.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/dynamic_object_pool.h"

namespace game {

void ParticleUnit::OnEnable() {
  Invoke(Timer, [this] { Finish(); });
}

void ParticleUnit::Finish() {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  if (!pool || !pool->PoolObject(&gameObject(), reuse)) world().Destroy(&gameObject());
}

void ItemParticleUnit::SetHighlight(bool /*on*/, int order) {
  for (std::size_t i = 0; i < particles.size(); ++i) {
    if (engine::Renderer* renderer = particles[i].Get()) renderer->sortingOrder = order + static_cast<int>(i);
  }
}

void ItemParticleUnit::Clear() {
  // Out of the block's children at once, so a block set up again in this frame finds none.
  transform().SetParent(nullptr);
  world().Destroy(&gameObject());
}

}  // namespace game

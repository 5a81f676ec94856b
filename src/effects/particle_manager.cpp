#include "effects/particle_manager.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {

engine::GameObject* ParticleManager::CreateParticles(engine::Vector3 at, EDirection side) {
  engine::GameObject* piece = world().Instantiate(hintParticle);
  if (!piece) return nullptr;
  engine::Vector3 offset{};
  float angle = 0.f;
  switch (side) {
    case EDirection::UP:
      offset = {0.f, 0.4f, 0.f};
      break;
    case EDirection::LEFT:
      offset = {-0.4f, 0.f, 0.f};
      angle = 90.f;
      break;
    case EDirection::RIGHT:
      offset = {0.4f, 0.f, 0.f};
      angle = -90.f;
      break;
    case EDirection::DOWN:
      offset = {0.f, -0.4f, 0.f};
      angle = 180.f;
      break;
    default:
      return piece;  // left where the template puts it
  }
  piece->transform().SetPosition(at + offset);
  piece->transform().SetEulerAngles({0.f, 0.f, angle});
  return piece;
}

void ParticleManager::DestroyParticle(engine::GameObject* obj) {
  if (obj) world().Destroy(obj);
}

}  // namespace game

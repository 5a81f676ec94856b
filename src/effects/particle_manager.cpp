#include "effects/particle_manager.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "foundation/dynamic_object_pool.h"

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

void ParticleManager::ShowParticle(EID id, EColor color, int /*hp*/, engine::Vector3 position) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  if (!pool) return;
  engine::GameObject* effect = nullptr;
  if (id == EID::NORMAL) {
    effect = pool->GetObjectForType("Particle_Vossel" + std::to_string(static_cast<int>(color)), true);
  } else if (const auto it = effectTemplates.find(id); it != effectTemplates.end()) {
    effect = pool->GetObjectForType(it->second, false);
  }
  if (effect) effect->transform().SetPosition(position);
}

void ParticleManager::CreateActiveTimeIcePartice(engine::Vector3 position) {
  PlaceCopy(timeIceParticle, position);
}

void ParticleManager::CreateActiveTimeLavaPartice(engine::Vector3 position) {
  PlaceCopy(timeLavaParticle, position);
}

void ParticleManager::PlaceCopy(const std::string& templateName, engine::Vector3 position) {
  if (!world().HasTemplate(templateName)) return;
  if (engine::GameObject* effect = world().Instantiate(templateName)) effect->transform().SetPosition(position);
}

void ParticleManager::DestroyParticle(engine::GameObject* obj) {
  if (obj) world().Destroy(obj);
}

}  // namespace game

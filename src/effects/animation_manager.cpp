#include "effects/animation_manager.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "effects/particle_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/json_fields.h"
#include "foundation/play_state.h"
#include "foundation/resource_loader.h"

namespace game {

DropTuning CurrentDropTuning() {
  DropTuning t;
  if (const AnimationManager* effects = AnimationManager::GetInstance()) {
    t = {effects->dropStartSpeed, effects->dropAcc, effects->dropMaxSpeed, effects->movingRange, effects->swapSpeed};
  }
  return t;
}

namespace {

// Used when the lengths resource lacks an entry.
constexpr float kBuiltInEffectLength = 1.f;

// A colourless rocket uses the template of colour 5.
int RocketIndex(EColor color) {
  return color == EColor::NONE ? 5 : static_cast<int>(color);
}

// The lengths as the settings resource holds them.
struct EffectLengths {
  std::map<std::string, float, std::less<>> seconds;

  static std::optional<EffectLengths> FromJson(const nlohmann::json& json, std::string_view file,
                                               std::string& problem) {
    EffectLengths lengths;
    const bool read = ReadEachEntry(json, "effects", file, problem, [&](JsonFields& entry) {
      std::string name;
      float length = 0.f;
      entry.Text("name", name);
      entry.Float("seconds", length);
      if (!entry.Ok()) return false;
      if (!(length >= 0.f && length <= 60.f)) return entry.Fail(entry.EntryName("seconds"), "is not 0 to 60");
      lengths.seconds[name] = length;
      return true;
    });
    if (!read) return std::nullopt;
    return lengths;
  }
};

}  // namespace

bool AnimationManager::LoadEffectLengths(std::string_view settingsPath) {
  auto lengths = ResourceLoader<EffectLengths>::LoadResource(
      settingsPath, "every counted effect holds the turn loop for 1 s", IfMissing::Log);
  effectLengths = lengths ? std::move(lengths->seconds) : decltype(effectLengths){};
  return lengths.has_value();
}

float AnimationManager::EffectLength(std::string_view templateName) const {
  const auto it = effectLengths.find(templateName);
  return it == effectLengths.end() ? kBuiltInEffectLength : it->second;
}

engine::GameObject* AnimationManager::PlaceEffect(std::string_view templateName, engine::Vector3 localPosition) {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  engine::GameObject* copy = pool ? pool->GetObjectForType(templateName, false) : nullptr;
  if (!copy) return nullptr;
  copy->transform().SetParent(notShakingObj ? &notShakingObj->transform() : nullptr, false);
  copy->transform().SetLocalPosition(localPosition);
  return copy;
}

void AnimationManager::PlaceRocket(EColor color, engine::Vector3 at, float angle, std::string_view trigger) {
  engine::GameObject* rocket = PlaceEffect("RocketH" + std::to_string(RocketIndex(color)), at);
  if (!rocket) return;
  rocket->transform().SetLocalEulerAngles({0.f, 0.f, angle});
  if (auto* animator = rocket->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

void AnimationManager::PlaceStraightRockets(EColor color, engine::Vector3 at) {
  PlaceRocket(color, at, 90.f, "NotX");
  PlaceRocket(color, at, 0.f, "NotX");
}

void AnimationManager::PlaceDiagonalRockets(EColor color, engine::Vector3 at) {
  PlaceRocket(color, at, 45.f, "X");
  PlaceRocket(color, at, 135.f, "X");
}

void AnimationManager::ShowBomb(EID id, EColor color, engine::Vector3 cellPosition) {
  switch (id) {
    case EID::HORIZONTAL:
      PlaceRocket(color, cellPosition, 0.f, "NotX");
      break;
    case EID::VERTICAL:
      PlaceRocket(color, cellPosition, 90.f, "NotX");
      break;
    case EID::X:
      PlaceDiagonalRockets(color, cellPosition);
      break;
    case EID::RHOMBUS:
    case EID::FIZZ:
      if (ParticleManager* particles = ParticleManager::GetInstance()) {
        const EColor burst = id == EID::FIZZ ? EColor::NONE : color;
        particles->ShowParticle(EID::RHOMBUS, static_cast<EColor>(RocketIndex(burst)), 0, cellPosition);
      }
      break;
    default:
      break;
  }
}

void AnimationManager::ShowBomb(ECombine combine, EColor color, engine::Vector3 cellPosition,
                                engine::Vector2 tileSize) {
  const engine::Vector3 up{cellPosition.x, cellPosition.y + tileSize.y, 0.f};
  const engine::Vector3 down{cellPosition.x, cellPosition.y - tileSize.y, 0.f};
  const engine::Vector3 right{cellPosition.x + tileSize.x, cellPosition.y, 0.f};
  const engine::Vector3 left{cellPosition.x - tileSize.x, cellPosition.y, 0.f};
  switch (combine) {
    case ECombine::CROSS:
      PlaceStraightRockets(color, cellPosition);
      break;
    case ECombine::ASTERISK:
    case ECombine::X_X:
      PlaceStraightRockets(color, cellPosition);
      PlaceDiagonalRockets(color, cellPosition);
      break;
    case ECombine::BIG_CROSS:
      PlaceStraightRockets(color, cellPosition);
      PlaceRocket(color, up, 0.f, "NotX");
      PlaceRocket(color, down, 0.f, "NotX");
      PlaceRocket(color, right, 90.f, "NotX");
      PlaceRocket(color, left, 90.f, "NotX");
      break;
    case ECombine::BIG_X:
      for (const engine::Vector3& at : {cellPosition, up, down, right, left}) PlaceDiagonalRockets(color, at);
      break;
    case ECombine::BIG_RHOMBUS:
      PlayCountedEffect("Bomb_Bomb", cellPosition);
      break;
    case ECombine::RAINBOW_RAINBOW:
      PlayCountedEffect("Rainbow_Rainbow", cellPosition);
      break;
    default:
      break;
  }
}

void AnimationManager::PlayCountedEffect(std::string_view templateName, engine::Vector3 localPosition) {
  CounterHold hold = CounterHold::Raise(PlayState::Of(world()).AnimCount);
  engine::Handle<engine::GameObject> copy(PlaceEffect(templateName, localPosition));
  StartCoroutine(EndCountedEffect(std::move(hold), copy, EffectLength(templateName)));
}

engine::Routine AnimationManager::EndCountedEffect(CounterHold hold, engine::Handle<engine::GameObject> copy,
                                                   float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (copy) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool || !pool->PoolObject(copy.Get(), false)) world().Destroy(copy.Get());
  }
  hold.Release();
}

}  // namespace game

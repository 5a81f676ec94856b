#pragma once
// The play scene's effect managers over a pool, with effect templates read from data text the
// way the game reads assets/effects/: for tests of what the effects make, where, and how they
// hold and let go of the counters the turn loop waits on.

#include <string>
#include <string_view>
#include <vector>

#include "effects/animation_manager.h"
#include "effects/camera_shake.h"
#include "effects/effect_templates.h"
#include "effects/particle_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/play_state.h"

namespace game::testing {

inline constexpr float kFrame = 1.f / 60.f;

class EffectScene {
 public:
  // `effects` is the text of one effect data file; `pooled` the templates the pool knows.
  explicit EffectScene(std::string_view effects = "", std::vector<std::string> pooled = {}) {
    if (!effects.empty()) RegisterEffectText(world, "effects/test", effects);
    world.CreateObject("Effects");
    pool = &world.CreateObject("Pool").AddComponent<DynamicObjectPool>();
    PoolTemplateList list;
    list._objectPrefabs = pooled;
    list._objectParents.assign(pooled.size(), "Effects");
    list._defaultBufferAmount = 0;
    pool->SetTemplates(list);
    pool->Init();
    engine::GameObject& managers = world.CreateObject("Effects Manager");
    effects_ = &managers.AddComponent<AnimationManager>();
    effects_->notShakingObj = &world.CreateObject("NotShaking");
    particles = &managers.AddComponent<ParticleManager>();
    shake = &managers.AddComponent<CameraShake>();
    shaken = &world.CreateObject("Shaken");
    shake->SetObject(shaken);
  }

  AnimationManager& Effects() const { return *effects_; }
  PlayState& Play() { return PlayState::Of(world); }
  int Anim() { return Play().AnimCount; }
  void Frames(int n) { world.RunFrames(n, kFrame); }

  // The active children of an object, in order.
  static std::vector<engine::GameObject*> ActiveChildren(engine::GameObject& parent) {
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < parent.transform().ChildCount(); ++i) {
      engine::GameObject& child = parent.transform().GetChild(i)->gameObject();
      if (child.ActiveSelf() && !child.IsDestroyPending()) children.push_back(&child);
    }
    return children;
  }
  std::vector<engine::GameObject*> Placed() const { return ActiveChildren(*effects_->notShakingObj); }
  // Active objects of that name anywhere in the scene.
  int CountActive(std::string_view name) {
    int n = 0;
    std::vector<engine::GameObject*> stack;
    engine::Scene& scene = world.ActiveScene();
    for (int i = 0; i < scene.RootCount(); ++i) stack.push_back(scene.GetRoot(i));
    while (!stack.empty()) {
      engine::GameObject* o = stack.back();
      stack.pop_back();
      if (!o->ActiveInHierarchy() || o->IsDestroyPending()) continue;
      n += o->Name() == name ? 1 : 0;
      for (int i = 0; i < o->transform().ChildCount(); ++i) stack.push_back(&o->transform().GetChild(i)->gameObject());
    }
    return n;
  }

  engine::LogCapture log;
  engine::World world;
  DynamicObjectPool* pool = nullptr;
  ParticleManager* particles = nullptr;
  CameraShake* shake = nullptr;
  engine::GameObject* shaken = nullptr;

 private:
  AnimationManager* effects_ = nullptr;
};

}  // namespace game::testing

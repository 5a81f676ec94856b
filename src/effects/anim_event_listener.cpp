/*
 * Turns the named events of effect animations into board shakes, bursts and the end of counted
 * effects. OnAnimationEvent compares the event's function name with a fixed list and calls the
 * member of that name; an unknown name does nothing. The pop handlers reach the shake and the
 * effects manager through their singletons and pass over whichever the scene lacks.
 */
#include "effects/anim_event_listener.h"

#include "effects/animation_manager.h"
#include "effects/camera_shake.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/dynamic_object_pool.h"

namespace game {

void AnimEventListener::BoardShaking(float time, float strength) {
  if (CameraShake* shake = CameraShake::GetInstance()) shake->Shaking(time, strength);
}

void AnimEventListener::RocketPop() {
  BoardShaking(0.15f, 0.1f);
}

void AnimEventListener::BigBombPop() {
  if (AnimationManager* effects = AnimationManager::GetInstance()) effects->ShowDoubleRhombus(transform().Position());
  BoardShaking(0.3f, 0.15f);
}

void AnimEventListener::BigRainPop() {
  if (AnimationManager* effects = AnimationManager::GetInstance())
    effects->ShowDoubleRainbowPop(transform().Position());
  BoardShaking(0.4f, 0.2f);
}

void AnimEventListener::SetActiveFalse() {
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  if (!pool) return;
  if (!pool->PoolObject(&gameObject(), false)) gameObject().SetActive(false);
}

void AnimEventListener::ShineItem() {
  // GetChild(0) needs a child, so an object without one leaves here; a first child that has no
  // ShineTarget is passed over.
  if (transform().ChildCount() == 0) return;
  if (auto* target = transform().GetChild(0)->gameObject().GetComponent<ShineTarget>()) target->StartShine();
}

void AnimEventListener::OnAnimationEvent(const engine::AnimationEvent& event) {
  const std::string& name = event.functionName;
  if (name == "EndAnim") {
    EndAnim();
  } else if (name == "RocketPop") {
    RocketPop();
  } else if (name == "BigBombPop") {
    BigBombPop();
  } else if (name == "BigRainPop") {
    BigRainPop();
  } else if (name == "SetActiveFalse") {
    SetActiveFalse();
  } else if (name == "ShineItem") {
    ShineItem();
  } else if (name == "StartAnim") {
    StartAnim();
  }
}

}  // namespace game

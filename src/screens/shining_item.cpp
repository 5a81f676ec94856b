/*
 * Sweeps the band with a coroutine that advances the material values frame by frame, started
 * directly or by CallShining when an animator enters its state. Awake must have found the sprite
 * renderer first, or every write is skipped.
 */
#include "screens/shining_item.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game {

void ShiningItem::Awake() {
  image = gameObject().GetComponent<engine::Image>();
  sr = gameObject().GetComponent<engine::SpriteRenderer>();
}

void ShiningItem::StartShine() {
  StartCoroutine(Shine());
}

void ShiningItem::SetOnEach(const char* property, float value) {
  // Of the three (the sprite renderer, the image, spriteObject), only a renderer has a material.
  if (engine::SpriteRenderer* renderer = sr.Get()) {
    // The current block is read and written back whole, so setting one property keeps the others.
    engine::MaterialPropertyBlock values = renderer->PropertyBlock();
    values.SetFloat(property, value);
    renderer->SetPropertyBlock(values);
  }
}

engine::Routine ShiningItem::Shine() {
  float currentTime = 0.f;
  // A duration of 0 would divide by zero; with speed 0 the band simply stays at its start.
  const float speed = shiningTime > 0.f ? 1.f / shiningTime : 0.f;
  SetOnEach("_Width", width);
  while (currentTime <= shiningTime) {
    currentTime += engine::Time::DeltaTime();
    // The last frame can overshoot: 0.99 s plus 0.02 s of a 1 s sweep gives 1.01, held at 1.
    SetOnEach("_TimeController", std::min(currentTime * speed, 1.f));
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{kWidthOffDelay};
  SetOnEach("_Width", 0.f);
}

void ShiningItem::OnDestroy() {
  SetOnEach("_Width", 0.2f);
  SetOnEach("_TimeController", 0.f);
}

void CallShining::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  engine::GameObject& object = animator.gameObject();
  ShiningItem* shine = object.GetComponent<ShiningItem>();
  if (!shine) shine = object.GetComponentInChildren<ShiningItem>();
  if (shine) shine->StartShine();
}

}  // namespace game

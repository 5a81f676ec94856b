/*
 * Moves an object in a straight line to an end point, one step a frame, inside a coroutine that
 * both end-point setters start; the tutorial variant switches the object off at the end, the other
 * calls for its destruction.
 */
#include "effects/lightning_anim_script.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"

namespace game {

void LightningAnimScript::SetStartPosition(engine::Vector3 position) {
  transform().SetLocalPosition(position);
}

void LightningAnimScript::SetEndPosition(engine::Vector3 position) {
  mEndPosition = position;
  StartCoroutine(RendererMove(false));
}

void LightningAnimScript::SetEndPosition_Tutorial(engine::Vector3 position) {
  mEndPosition = position;
  StartCoroutine(RendererMove(true));
}

engine::Routine LightningAnimScript::RendererMove(bool tutorial) {
  co_await engine::NextFrame{};
  const auto* trail = gameObject().GetComponent<engine::ParticleSystem>();
  const float lifeTime = trail ? trail->startLifetime : 0.f;
  while (true) {
    const engine::Vector3 at = transform().LocalPosition();
    const float step = Speed * engine::Time::DeltaTime();
    // Stops once the rest of the way fits in one step, so the spark can't overshoot, and a
    // distance of 0 never reaches the division below. At speed 10 and a 0.02 s frame, the step is
    // 0.2.
    if ((mEndPosition - at).Magnitude() <= step) break;
    transform().SetLocalPosition(at + (mEndPosition - at) * (step / (mEndPosition - at).Magnitude()));
    co_await engine::NextFrame{};
  }
  transform().SetLocalPosition(mEndPosition);
  if (Particle) Particle->SetActive(true);
  co_await engine::WaitForSeconds{lifeTime};
  if (tutorial) {
    if (Particle) Particle->SetActive(false);
    gameObject().SetActive(false);
  } else {
    world().Destroy(this);
  }
}

}  // namespace game

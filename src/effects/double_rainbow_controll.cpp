/*
 * Moves two parts along eased curves to the midpoint of two objects, then fires a trigger on this
 * object's animator. The midpoint and duration go into fields first, because the coroutine builds
 * its curves from them. For objects at x 1 and x 3, both parts end their curves at x 2.
 */
#include "effects/double_rainbow_controll.h"

#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void DoubleRainbowControll::StartAnimation(engine::GameObject& first, engine::GameObject& second, float time) {
  if (rainbowPart_0) rainbowPart_0->SetActive(true);
  if (rainbowPart_1) rainbowPart_1->SetActive(false);
  const engine::Vector2 a = first.transform().Position().xy();
  const engine::Vector2 b = second.transform().Position().xy();
  midPosition = (a + b) * 0.5f;
  if (rainbowPart_0) rainbowPart_0->transform().SetPosition({a.x, a.y, 0.f});
  if (rainbowPart_1) rainbowPart_1->transform().SetPosition({b.x, b.y, 0.f});
  moveTime = time;
  StartCoroutine(Glide());
}

engine::Routine DoubleRainbowControll::Glide() {
  struct Path {
    engine::Handle<engine::GameObject> part;
    engine::AnimationCurve x, y;
  };
  Path paths[2];
  int n = 0;
  for (const auto& part : {rainbowPart_0, rainbowPart_1}) {
    if (!part) continue;
    const engine::Vector3 from = part->transform().Position();
    paths[n++] = {part, engine::AnimationCurve::EaseInOut(0.f, from.x, moveTime, midPosition.x),
                  engine::AnimationCurve::EaseInOut(0.f, from.y, moveTime, midPosition.y)};
  }
  float elapsed = 0.f;
  // The slack ends the glide when only a rounding remainder is left; a moveTime of 0 skips the
  // loop and goes straight to the trigger.
  while (elapsed + static_cast<float>(engine::kTimeSlack) < moveTime) {
    co_await engine::NextFrame{};
    elapsed += engine::Time::DeltaTime();
    for (int i = 0; i < n; ++i) {
      // Looked up again each frame, since a part may be destroyed while the coroutine waits.
      if (engine::GameObject* part = paths[i].part.Get()) {
        part->transform().SetPosition({paths[i].x.Evaluate(elapsed), paths[i].y.Evaluate(elapsed), 0.f});
      }
    }
  }
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("Start");
}

}  // namespace game

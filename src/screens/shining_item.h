#pragma once
// A shine band swept once across a picture: its material's "_Width" is the band's width and
// "_TimeController" its place from 0 to 1 over `shiningTime` seconds, then the width goes back
// to 0 a tenth of a second later. Several sweeps may run at once, each writing the same values.
// Only sprite renderers carry material values here; an interface image has none to sweep.

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace game {

class ShiningItem : public engine::Component {
 public:
  static constexpr float kWidthOffDelay = 0.1f;

  float shiningTime = 1.f;
  float width = 0.2f;
  engine::Handle<engine::Image> spriteObject;
  engine::Handle<engine::Image> image;
  engine::Handle<engine::SpriteRenderer> sr;

  void StartShine();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Shine();
  void SetOnEach(const char* property, float value);
};

// On a state: entering it starts the sweep of the ShiningItem on the animator's object, or of
// the first one below it.
class CallShining : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game

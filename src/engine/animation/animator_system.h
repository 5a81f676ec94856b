#pragma once
// The animators of a world: the library of controllers registered by name, which scene builders
// fill and Animator components look up, and the step of every active, enabled animator in the
// animate phase, on scaled time.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/by_name.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace engine {

class Animator;

class AnimatorSystem : public WorldSystem {
 public:
  AnimatorSystem();
  ~AnimatorSystem() override;

  // Replaces a controller of the same name; animators already playing the old one keep it.
  void RegisterController(AnimatorController controller);
  std::shared_ptr<const AnimatorGraph> FindControllerOrNull(std::string_view name) const;

  // On by default: an animator at rest only counts its time (see Animator). Off, every animator
  // takes its whole step each frame, which is what a rest must never differ from.
  void SetRestingAllowed(bool allowed);

  void OnAnimate() override;

 private:
  friend class Animator;
  void Add(Animator& animator);
  // Brings the time of every animator at rest up to now and starts the record of frames over.
  void FoldRests();

  ByName<std::shared_ptr<const AnimatorGraph>> controllers_;
  std::vector<Handle<Animator>> animators_;  // in the order they were first enabled
  // The frame time of each pass since the record began. An animator at rest is passed over by the
  // walk and adds the times of the passes it slept through when it wakes (or is read), one by one
  // as its steps would have: most animators of a play sit at rest most of the time.
  std::vector<float> restDeltas_;
  bool walking_ = false;
  std::size_t cursor_ = 0;  // the place in animators_ of the one the walk is at
  bool restingAllowed_ = true;
};

}  // namespace engine

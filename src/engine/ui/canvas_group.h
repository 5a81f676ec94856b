#pragma once
// Fades and switches a whole branch of an interface at once: its alpha multiplies every
// graphic below it, and it can make the branch's widgets non-interactable or let the pointer
// pass through it to whatever lies underneath. A fade (tween or animator) sets its alpha.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tintable.h"

namespace engine {

// Final: EffectOn finds the groups by their exact type, a test far cheaper than a cast on every
// component above every widget in every frame.
class CanvasGroup final : public Component, public Tintable {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // What the enabled groups on an object and above it add up to.
  struct Effect {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Adds the group if it is enabled.
    void Combine(const CanvasGroup& group);
  };
  static Effect EffectOn(const GameObject& object);
  // Whether the groups on an object and above it allow input. `above` is the caller's memory of
  // the object's line of parents and the groups on it, used again while that line is the same
  // and no group anywhere was made or freed: following parents is cheap, looking through every
  // component of each is not.
  struct Above {
    std::vector<const Transform*> line;
    std::vector<const CanvasGroup*> groups;
    std::uint64_t groupChanges = ~std::uint64_t{0};
  };
  static bool InteractableAt(const GameObject& object, Above& above);

  CanvasGroup() { ++changes_; }
  ~CanvasGroup() override { ++changes_; }

  // White at the group's alpha; setting a colour sets only the alpha.
  Color GetColor() const override { return Color{1.f, 1.f, 1.f, alpha}; }
  void SetColor(Color color) override { alpha = color.a; }

 private:
  static inline std::uint64_t changes_ = 0;  // groups made and freed
};

}  // namespace engine

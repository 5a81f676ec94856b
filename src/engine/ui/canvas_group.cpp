#include "engine/ui/canvas_group.h"

#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

void CanvasGroup::Effect::Combine(const CanvasGroup& group) {
  if (!group.Enabled()) return;
  alpha *= mathf::Clamp01(group.alpha);
  interactable = interactable && group.interactable;
  blocksRaycasts = blocksRaycasts && group.blocksRaycasts;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
  Effect effect;
  for (const Transform* t = &object.transform(); t; t = t->Parent()) {
    for (const auto& c : t->gameObject().Components()) {
      if (!c->IsDestroyPending() && typeid(*c) == typeid(CanvasGroup))
        effect.Combine(static_cast<const CanvasGroup&>(*c));
    }
  }
  return effect;
}

}  // namespace engine

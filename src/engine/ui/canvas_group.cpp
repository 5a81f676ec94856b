#include "engine/ui/canvas_group.h"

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
    for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) effect.Combine(*group);
  }
  return effect;
}

}  // namespace engine

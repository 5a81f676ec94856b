#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
  Effect effect;
  for (const Transform* t = &object.transform(); t; t = t->Parent()) {
    for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!group->Enabled()) continue;
      effect.alpha *= mathf::Clamp01(group->alpha);
      effect.interactable = effect.interactable && group->interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
    }
  }
  return effect;
}

}  // namespace engine

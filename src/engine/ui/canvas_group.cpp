/*
 * Works out the combined effect of the canvas groups on an object and its ancestors. EffectOn
 * climbs the hierarchy on every call, while InteractableAt keeps the groups it found in the
 * caller's Above and climbs for them again only when changes_ or the chain of transforms differs.
 */
#include "engine/ui/canvas_group.h"

#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

void CanvasGroup::Effect::Combine(const CanvasGroup& group) {
  if (!group.Enabled()) return;
  // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
  alpha *= mathf::Clamp01(group.alpha);
  interactable = interactable && group.interactable;
  blocksRaycasts = blocksRaycasts && group.blocksRaycasts;
}

namespace {
template <class Visit>
void EachGroupAbove(const GameObject& object, Visit visit) {
  for (const Transform* t = &object.transform(); t; t = t->Parent()) {
    for (const auto& c : t->gameObject().Components()) {
      // An exact type match, so a class derived from CanvasGroup is not counted.
      if (typeid(*c) == typeid(CanvasGroup)) visit(static_cast<const CanvasGroup&>(*c));
    }
  }
}

bool SameLine(const GameObject& object, const std::vector<const Transform*>& line) {
  std::size_t i = 0;
  for (const Transform* t = &object.transform(); t; t = t->Parent(), ++i) {
    if (i >= line.size() || line[i] != t) return false;
  }
  // A remembered line with transforms left over is a mismatch too.
  return i == line.size();
}
}  // namespace

bool CanvasGroup::InteractableAt(const GameObject& object, Above& above) {
  if (above.groupChanges != changes_ || !SameLine(object, above.line)) {
    above.line.clear();
    for (const Transform* t = &object.transform(); t; t = t->Parent()) above.line.push_back(t);
    above.groups.clear();
    EachGroupAbove(object, [&](const CanvasGroup& group) { above.groups.push_back(&group); });
    above.groupChanges = changes_;
  }
  Effect effect;
  for (const CanvasGroup* group : above.groups) {
    // Tested on every call, as a remembered group may have become pending since the list was
    // built.
    if (!group->IsDestroyPending()) effect.Combine(*group);
  }
  return effect.interactable;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
  Effect effect;
  EachGroupAbove(object, [&](const CanvasGroup& group) {
    if (!group.IsDestroyPending()) effect.Combine(group);
  });
  return effect;
}

}  // namespace engine

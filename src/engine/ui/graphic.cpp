/*
 * Gives a graphic's object a rect transform if it lacks one, on waking or on use.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
  return RectTransform::Require(gameObject());
}

void Graphic::Awake() {
  RectTransform::Require(gameObject());
}

}  // namespace engine

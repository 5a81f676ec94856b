#pragma once
// Removes its object after a delay drawn when the object starts: one-shot effects carry it.

#include "engine/core/component.h"

namespace game {

class AutoDestroy : public engine::Component {
 public:
  float minTime = 0.f;
  float maxTime = 1.f;
  float destroyTime = 0.f;  // the delay actually used

  void Start() override;
  // Hands the object back to the pool to be destroyed; destroys it itself when the pool has no
  // template of that name (or there is no pool). The object is never kept.
  void DestroySelf();
};

}  // namespace game

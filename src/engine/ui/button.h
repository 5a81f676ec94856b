#pragma once
// A selectable that runs its listeners when it is clicked while interactable.

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine

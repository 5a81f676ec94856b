#pragma once
// An effect's animator controller as the data files describe it: its parameters, its states
// with their lengths, events at their times, property tracks and behaviours, and the
// transitions between them.

#include "engine/animation/animator_controller.h"
#include "foundation/json_fields.h"

namespace game::effect_data {

// False with the problem in `f`; every name it refers to (state, parameter, behaviour) is
// checked, so a controller that is read plays as written.
bool ReadController(JsonFields& f, engine::AnimatorController& out);

}  // namespace game::effect_data

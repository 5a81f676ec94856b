#pragma once
// The components an effect template may carry, by name, with the fields the data files set:
// each reader checks the fields and returns the step that adds the component when the object is
// built (after its renderers and children, which the component may refer to by path).

#include <string_view>

#include "effects/effect_objects.h"
#include "foundation/json_fields.h"

namespace game::effect_data {

bool IsEffectComponent(std::string_view name);
// False, with the problem in `f`, for a bad field (the name must be a component's).
bool ReadComponent(std::string_view name, JsonFields& f, Step& out);

}  // namespace game::effect_data

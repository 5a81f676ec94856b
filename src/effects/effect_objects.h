#pragma once
// An effect template as the data files describe it, and the building of an object from it: the
// object's place, its renderers (sprite, particles, line, text), its
// animator, its children and then its components, which may refer to those children.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "foundation/json_fields.h"

namespace game::effect_data {

// One part of building an object: adds and sets up a renderer or a component.
using Step = std::function<void(engine::GameObject&)>;

struct ObjectRecipe {
  std::string name;
  engine::Vector3 position{};
  float rotation = 0.f;
  engine::Vector3 scale = engine::Vector3::One();
  bool active = true;
  std::vector<Step> parts;  // renderers and the animator, before the children
  std::vector<ObjectRecipe> children;
  std::vector<Step> components;  // after the children
};

// Calls `read` on each object an entry stands for: itself, or one per entry of its "each", every
// "{key}" of its texts replaced by that entry's value (a text that is just "{key}" takes the value
// itself). False, with the problem in `f`, for a bad "each" or when `read` returns false.
bool EachVariant(const nlohmann::json& entry, JsonFields& f, const std::function<bool(JsonFields& variant)>& read);
// The names of the objects an entry stands for, as EachVariant makes them; false when they
// cannot be told without reading the whole entry (no name text, a bad "each").
bool VariantNames(const nlohmann::json& entry, std::vector<std::string>& names);
// Reads an object (a template or one of its children); false with the problem in `f`.
bool ReadObject(JsonFields& f, ObjectRecipe& out, int depth = 0);
// Builds the described object onto `obj`, which becomes its root.
void Build(const ObjectRecipe& recipe, engine::GameObject& obj);

}  // namespace game::effect_data

#pragma once
// Reading the optional fields of the effect data files (assets/effects/, assets/settings/): each
// reader leaves `out` as it is when the key is absent, and records a problem naming the entry
// when the value has the wrong type or lies outside its range. They return whether all is well.

#include <string>
#include <string_view>

#include "engine/animation/animation_curve.h"
#include "engine/core/math.h"
#include "engine/render/gradient.h"
#include "foundation/json_fields.h"

namespace game::effect_data {

// The largest size, distance, speed or time the files may give: far past anything on a board,
// near enough that no value overflows what it feeds.
inline constexpr float kLargest = 10000.f;

bool OptFloat(JsonFields& f, std::string_view key, float& out, float lo = -kLargest, float hi = kLargest);
bool OptInt(JsonFields& f, std::string_view key, int& out, int lo, int hi);
bool OptBool(JsonFields& f, std::string_view key, bool& out);
bool OptText(JsonFields& f, std::string_view key, std::string& out);
// A name (of a template, a child, a controller, a state, a parameter, a material): 1 to 64
// characters, none of them a control character. Names reach log lines and object names.
bool ReadName(JsonFields& f, std::string_view key, std::string& out, bool required);
inline constexpr std::size_t kLongestName = 64;
// [x, y] or [x, y, z]; z stays as it was for two numbers.
bool OptVector(JsonFields& f, std::string_view key, engine::Vector3& out);
bool OptVector2(JsonFields& f, std::string_view key, engine::Vector2& out);
// "#rrggbb" or "#rrggbbaa".
bool OptColor(JsonFields& f, std::string_view key, engine::Color& out);
// Keys [time, value] or [time, value, inTangent, outTangent]; a key given without tangents
// runs straight to its neighbours.
bool OptCurve(JsonFields& f, std::string_view key, engine::AnimationCurve& out);
// {"colors": [["#rrggbb", time], ...], "alphas": [[alpha, time], ...]}.
bool OptGradient(JsonFields& f, std::string_view key, engine::Gradient& out);

// The name of array element i of `key`, for problems: "key[i]".
std::string Element(const JsonFields& f, std::string_view key, std::size_t i);

}  // namespace game::effect_data

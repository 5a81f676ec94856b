/*
 * Reads stored values as an int, float or string and falls back to the caller's default, silently
 * for an absent key and with a warning for a value of the wrong type or range. The free Stored
 * functions do all the checking; the snapshot's getters only find the key and pass on a pointer,
 * null when it is missing. Types are not converted into one another.
 */
#include "engine/settings/settings_snapshot.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"

namespace engine {
namespace {

void LogMismatch(std::string_view key, std::string_view expected, const StoredValue& value) {
  const char* held = std::holds_alternative<std::int64_t>(value)  ? "an integer"
                     : std::holds_alternative<double>(value)      ? "a float"
                     : std::holds_alternative<std::string>(value) ? "a text"
                                                                  : "another kind of value";
  Log::Warning("Settings: " + Quoted(key) + " holds " + held + ", not " + std::string(expected) +
               "; using the default");
}

}  // namespace

int StoredInt(std::string_view key, const StoredValue* value, int defaultValue) {
  if (!value) return defaultValue;
  const auto* integer = std::get_if<std::int64_t>(value);
  if (!integer) {
    LogMismatch(key, "an integer", *value);
    return defaultValue;
  }
  // Checked before the cast, which would drop the upper bits: with a 32-bit int, 4294967297 would
  // read as 1.
  if (*integer < INT_MIN || *integer > INT_MAX) {
    Log::Warning("Settings: " + Quoted(key) + " holds " + std::to_string(*integer) +
                 ", outside the integer range; using the default");
    return defaultValue;
  }
  return static_cast<int>(*integer);
}

float StoredFloat(std::string_view key, const StoredValue* value, float defaultValue) {
  if (!value) return defaultValue;
  // A stored integer is a mismatch here, even one that a float could hold exactly.
  const auto* number = std::get_if<double>(value);
  if (!number) {
    LogMismatch(key, "a float", *value);
    return defaultValue;
  }
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // along with infinities and doubles too large for a float.
  if (!(std::fabs(*number) <= FLT_MAX)) {
    Log::Warning("Settings: " + Quoted(key) + " holds " + std::to_string(*number) +
                 ", outside the float range; using the default");
    return defaultValue;
  }
  return static_cast<float>(*number);
}

std::string StoredString(std::string_view key, const StoredValue* value, std::string_view defaultValue) {
  if (!value) return std::string(defaultValue);
  const auto* text = std::get_if<std::string>(value);
  if (!text) {
    LogMismatch(key, "a text", *value);
    return std::string(defaultValue);
  }
  return *text;
}

const StoredValue* SettingsSnapshot::Find(std::string_view key) const {
  const auto it = values_.find(std::string(key));
  // The pointer leads into the map, so it holds only until that entry is erased or the map is
  // cleared or destroyed; the getters use it at once and return copies.
  return it == values_.end() ? nullptr : &it->second;
}

int SettingsSnapshot::GetInt(std::string_view key, int defaultValue) const {
  return StoredInt(key, Find(key), defaultValue);
}

float SettingsSnapshot::GetFloat(std::string_view key, float defaultValue) const {
  return StoredFloat(key, Find(key), defaultValue);
}

std::string SettingsSnapshot::GetString(std::string_view key, std::string_view defaultValue) const {
  return StoredString(key, Find(key), defaultValue);
}

}  // namespace engine

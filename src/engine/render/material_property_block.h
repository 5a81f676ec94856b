#pragma once
// Per-renderer values for its material by name ("_Color", "_FlashAmount", ...): floats,
// colours and vectors. A renderer keeps a copy; the backend reads the names it knows.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"

namespace engine {

class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view name, float value) { values_[std::string(name)] = value; }
  void SetColor(std::string_view name, Color value) { values_[std::string(name)] = value; }
  void SetVector(std::string_view name, Vector3 value) { values_[std::string(name)] = value; }

  // A name that is missing or holds another kind reads as the fallback.
  float GetFloat(std::string_view name, float fallback = 0.f) const { return Read(name, fallback); }
  Color GetColor(std::string_view name, Color fallback = Color::Clear()) const { return Read(name, fallback); }
  Vector3 GetVector(std::string_view name, Vector3 fallback = Vector3::Zero()) const { return Read(name, fallback); }

  bool HasProperty(std::string_view name) const { return values_.find(name) != values_.end(); }
  bool IsEmpty() const { return values_.empty(); }
  void Clear() { values_.clear(); }

 private:
  template <class T>
  T Read(std::string_view name, T fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
  }

  std::map<std::string, std::variant<float, Color, Vector3>, std::less<>> values_;
};

}  // namespace engine

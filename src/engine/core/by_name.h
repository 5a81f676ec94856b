#pragma once
// A map keyed by name that is looked up by a view of the name, so that a look-up makes no string.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

template <class V>
using ByName = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

}  // namespace engine

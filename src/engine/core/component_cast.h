#pragma once
// GetComponent's cast, remembered per concrete class: what a dynamic_cast from a component of one
// class to T gives (not a T, or the same offset every time) is learnt on the first cast and read
// from a table after that, since the frame loop asks the same few questions thousands of times.
//
// A component's class id is set when it is added (AddComponent knows its exact class). The tables
// are the engine thread's, like the objects they serve.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

namespace component_cast {

// Offsets from a component to its T part, by class id; the two lowest values mean "not learnt
// yet" and "not a T".
using Table = std::vector<std::ptrdiff_t>;
inline constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
inline constexpr std::ptrdiff_t kNotA = kUnknown + 1;

std::uint32_t NextClassId();

template <class C>
std::uint32_t ClassId() {
  static const std::uint32_t id = NextClassId();
  return id;
}

template <class T>
Table& TableOf() {
  static Table table;
  return table;
}

template <class T>
T* At(Component* c, std::ptrdiff_t offset) {
  return static_cast<T*>(static_cast<void*>(reinterpret_cast<char*>(c) + offset));
}

template <class T>
T* Learn(Component* c, std::uint32_t classId) {
  Table& table = TableOf<T>();
  if (classId >= table.size()) table.resize(classId + 1, kUnknown);
  T* cast = dynamic_cast<T*>(c);
  table[classId] = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(c) : kNotA;
  return cast;
}

}  // namespace component_cast
}  // namespace engine

/*
 * Looks materials up by name without building a string; only a miss in Get creates and stores one.
 */
#include "engine/render/material.h"

namespace engine {

MaterialPtr MaterialLibrary::Get(std::string_view name) {
  auto it = materials_.find(name);
  if (it != materials_.end()) return it->second;
  auto made = std::make_shared<Material>();
  made->name = std::string(name);
  // The map's own reference keeps the material alive after its last user lets go.
  materials_.emplace(std::string(name), made);
  return made;
}

MaterialPtr MaterialLibrary::FindOrNull(std::string_view name) const {
  auto it = materials_.find(name);
  return it == materials_.end() ? nullptr : it->second;
}

}  // namespace engine

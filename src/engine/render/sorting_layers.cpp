/*
 * Keeps the layer names in a vector whose index is the layer's place, so that adding appends and
 * never shifts a place already handed out.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct SortingLayerTable : WorldSystem {
  std::vector<std::string> names{std::string(SortingLayers::kDefault), std::string(SortingLayers::kAboveInterface)};
  // The transparent comparison lets RankOf look up a string_view without building a string for
  // each renderer of an unknown layer.
  std::set<std::string, std::less<>> reportedUnknown;
};

SortingLayerTable& Table() {
  if (World* world = World::CurrentOrNull()) return world->GetSystem<SortingLayerTable>();
  static SortingLayerTable detached;
  return detached;
}

}  // namespace

int SortingLayers::Add(std::string_view name) {
  if (int existing = IndexOf(name); existing >= 0) return existing;
  auto& names = Table().names;
  names.emplace_back(name);
  // With the built-in names at 0 and 1, the first new name gets 2, and adding it again returns 2.
  return static_cast<int>(names.size()) - 1;
}

int SortingLayers::IndexOf(std::string_view name) {
  const auto& names = Table().names;
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

std::vector<std::string> SortingLayers::Names() {
  return Table().names;
}

int SortingLayers::RankOf(std::string_view name) {
  if (int index = IndexOf(name); index >= 0) return index;
  auto& reported = Table().reportedUnknown;
  if (reported.find(name) == reported.end()) {
    reported.emplace(name);
    Log::Warning("unknown sorting layer '" + std::string(name) + "'; drawing it as \"Default\"");
  }
  return 0;
}

}  // namespace engine

#pragma once
// The named sorting layers, back to front. "Default" is always first; the game adds its own
// after it. Renderers name their layer; the draw list and the pointer rank by its place here.
// The table belongs to the current world.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static constexpr std::string_view kDefault = "Default";

  // Appends a layer in front of the existing ones; a name already present keeps its place.
  // Returns the layer's place.
  static int Add(std::string_view name);
  // The layer's place, or -1 for an unknown name.
  static int IndexOf(std::string_view name);
  static std::vector<std::string> Names();
  // The place used for drawing: an unknown name draws as "Default" (logged once per name).
  static int RankOf(std::string_view name);
};

}  // namespace engine

#pragma once
// The named sorting layers, back to front. "Default" is always first and "AboveInterface"
// second; the game adds its own after them. Renderers name their layer; the draw list and the
// pointer rank by its place here. The table belongs to the current world.
//
// What is on "AboveInterface" is drawn after the interface, over it (a mission item landing on
// its goal icon, a star bursting on the HUD); everything else is drawn before it.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static constexpr std::string_view kDefault = "Default";
  static constexpr std::string_view kAboveInterface = "AboveInterface";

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

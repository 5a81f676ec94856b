#pragma once
// The table the generated atlas is drawn from: for each sprite name a shape, its colours and
// an optional glyph, read from a JSON text resource (assets/settings/atlas.json). Its names and
// sizes fill the sprite library headless too; the SDL backend paints the pictures.
//
//   {"sprites": {"Block_Red": {"shape": "rounded", "fill": "#e53935", "edge": "#7f1d1d",
//                              "glyph": "1", "glyphColor": "#ffffff", "pixels": [80, 80]}}}

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class AtlasShape { Square, Rounded, Circle, Diamond, Hexagon, Triangle, Star, Cross, Ring, Frame, Arrow, Capsule };

struct AtlasEntry {
  std::string name;
  AtlasShape shape = AtlasShape::Square;
  Color fill = Color::White();
  Color edge = Color::Black();
  std::string glyph;  // UTF-8, drawn centred over the shape
  Color glyphColor = Color::White();
  int width = 80;  // pixels
  int height = 80;
};

class AtlasTable {
 public:
  // Entries with a bad field are logged (file, entry, field) and skipped; a table that is not
  // JSON gives an empty table and one log line.
  static AtlasTable Parse(std::string_view json, std::string_view sourceName);
  // The table under Resources' root, "settings/atlas"; empty (and logged) when missing.
  static AtlasTable Load();

  const AtlasEntry* FindOrNull(std::string_view name) const;
  // Adds every entry to the sprite library: its pixels at 100 per scene unit, pivot centred.
  void AddToSpriteLibrary() const;
  const std::vector<AtlasEntry>& Entries() const { return entries_; }
  // What an unknown name is drawn as: a magenta square with a question mark.
  static AtlasEntry Placeholder(std::string_view name);

 private:
  std::vector<AtlasEntry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

std::optional<AtlasShape> ParseAtlasShape(std::string_view text);
// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine

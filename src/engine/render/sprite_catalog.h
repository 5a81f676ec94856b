#pragma once
// The game's pictures as SVG files: every file <name>.svg anywhere under assets/sprites/ is the
// sprite <name>. Its width and height attributes give its size at 100 pixels per scene unit (a
// board cell is 80 x 80). The catalog fills the sprite library headless too; the SDL backend
// draws the files into the atlas. A sprite name without a file gets a placeholder and one log line.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct SpriteFile {
  std::string name;
  std::string source;  // where it came from, for log lines
  std::string svg;     // the file's text
  Vector2 pixels;      // width and height at 100 pixels per unit
};

class SpriteCatalog {
 public:
  // Every .svg below `folder` (in path order). A file without a usable size, or whose name
  // another file already took, is logged and left out.
  static SpriteCatalog Scan(const std::string& folder);
  // The folder "sprites" under Resources' root; empty (and logged) when it is missing.
  static SpriteCatalog Load();
  // Pictures given as (name, SVG text) pairs, for tests and tools.
  static SpriteCatalog FromTexts(const std::vector<std::pair<std::string, std::string>>& texts);

  // Adds every picture to the sprite library at its size, pivot centred.
  void AddToSpriteLibrary() const;
  // From now on the sprite library answers a name without a picture with a placeholder sprite
  // of one cell, logged once (the launcher's choice; without it such a name gives nothing).
  static void UsePlaceholderForUnknownNames();
  // For a run that draws nothing: lists the pictures of Load's folder without reading them, and
  // from now on the sprite library reads a picture's size when its name is first asked for. A
  // bad file is logged then; names without a usable picture get the placeholder as above.
  static void ServeSizesOnDemand();

  const SpriteFile* FindOrNull(std::string_view name) const;
  const std::vector<SpriteFile>& Files() const { return files_; }

 private:
  bool Add(SpriteFile file);

  std::vector<SpriteFile> files_;
  std::unordered_map<std::string, std::size_t> index_;
};

// Logs, once per name for the whole run, that a sprite has no picture and draws as the placeholder.
void ReportMissingPicture(std::string_view name);

// The root <svg> element's width and height in pixels ("80", "80px"), else its viewBox's.
std::optional<Vector2> SvgPixelSize(std::string_view svg);

// The size a sprite has when no picture is there: one board cell.
inline constexpr Vector2 kPlaceholderSpriteSize{0.8f, 0.8f};

}  // namespace engine

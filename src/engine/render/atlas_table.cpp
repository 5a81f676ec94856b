/*
 * Turns the atlas JSON into a list of sprite entries with an index by name. Load fetches the text
 * and passes it to Parse, which has ReadEntry check each entry and keeps only those that pass.
 * Problems are logged rather than thrown, so the caller gets a table in each case, perhaps an
 * empty one. FindOrNull and AddToSpriteLibrary then read the finished table without changing it.
 */
#include "engine/render/atlas_table.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// The names accepted in the JSON. The array size is written out, so a new shape needs a row here
// and a larger count.
constexpr std::array<std::pair<std::string_view, AtlasShape>, 12> kShapes = {{
    {"square", AtlasShape::Square},
    {"rounded", AtlasShape::Rounded},
    {"circle", AtlasShape::Circle},
    {"diamond", AtlasShape::Diamond},
    {"hexagon", AtlasShape::Hexagon},
    {"triangle", AtlasShape::Triangle},
    {"star", AtlasShape::Star},
    {"cross", AtlasShape::Cross},
    {"ring", AtlasShape::Ring},
    {"frame", AtlasShape::Frame},
    {"arrow", AtlasShape::Arrow},
    {"capsule", AtlasShape::Capsule},
}};

// Upper limit for each side of a sprite, applied to width and height separately.
constexpr int kMaxPixels = 1024;

// Reads one entry; on a bad field logs it and returns nothing.
std::optional<AtlasEntry> ReadEntry(const std::string& name, const nlohmann::json& value, std::string_view source,
                                    BoundedLog& log) {
  // Logs the reason and yields the empty result, so each check below can report and leave in one
  // return statement.
  auto bad = [&](std::string_view field, std::string_view why) {
    log.Write("atlas: " + std::string(source) + " entry '" + Excerpt(name) + "': " + std::string(field) + " " +
              std::string(why) + "; the sprite draws as the placeholder");
    return std::nullopt;
  };
  if (!value.is_object()) return bad("the entry", "is not an object");
  AtlasEntry entry;
  entry.name = name;

  auto shapeIt = value.find("shape");
  if (shapeIt == value.end() || !shapeIt->is_string()) return bad("shape", "is missing");
  auto shape = ParseAtlasShape(shapeIt->get<std::string>());
  if (!shape) return bad("shape", "'" + Excerpt(shapeIt->get<std::string>()) + "' is not a known shape");
  entry.shape = *shape;

  // Returns false for a wrong value or a missing required field. A missing optional field returns
  // true and leaves out untouched, so defaults must be set before the call.
  auto readColor = [&](const char* field, bool required, Color& out) -> bool {
    auto it = value.find(field);
    if (it == value.end()) return !required;
    if (!it->is_string()) return false;
    auto color = ParseHexColor(it->get<std::string>());
    if (!color) return false;
    out = *color;
    return true;
  };
  if (!readColor("fill", true, entry.fill)) return bad("fill", "is not a colour like \"#rrggbb\"");
  // Without an edge colour the outline is a darker fill, which keeps neighbours apart.
  entry.edge = {entry.fill.r * 0.55f, entry.fill.g * 0.55f, entry.fill.b * 0.55f, entry.fill.a};
  // Read after the derived edge is in place, so a given colour replaces it. Without one, a fill
  // channel of 1.0 gives an edge of 0.55 at the fill's alpha.
  if (!readColor("edge", false, entry.edge)) return bad("edge", "is not a colour like \"#rrggbb\"");
  if (!readColor("glyphColor", false, entry.glyphColor)) return bad("glyphColor", "is not a colour like \"#rrggbb\"");

  if (auto it = value.find("glyph"); it != value.end()) {
    if (!it->is_string()) return bad("glyph", "is not text");
    entry.glyph = it->get<std::string>();
  }
  // Optional: without it the entry keeps its 80 by 80 default.
  if (auto it = value.find("pixels"); it != value.end()) {
    // The order matters: the type and size are checked before the elements are indexed.
    const bool ok = it->is_array() && it->size() == 2 && (*it)[0].is_number_integer() && (*it)[1].is_number_integer();
    if (!ok) return bad("pixels", "is not [width, height]");
    entry.width = (*it)[0].get<int>();
    entry.height = (*it)[1].get<int>();
    if (entry.width < 1 || entry.height < 1 || entry.width > kMaxPixels || entry.height > kMaxPixels) {
      return bad("pixels", "must be between 1 and " + std::to_string(kMaxPixels));
    }
  }
  return entry;
}

}  // namespace

// The match is exact and case-sensitive: "Circle" is not found.
std::optional<AtlasShape> ParseAtlasShape(std::string_view text) {
  for (const auto& [name, shape] : kShapes) {
    if (name == text) return shape;
  }
  return std::nullopt;
}

// The length decides the channels: 7 characters give three and leave alpha at 1, 9 give four.
// "#e53935" has e5 = 229, so red is 229 / 255, about 0.898.
std::optional<Color> ParseHexColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  float channels[4] = {1.f, 1.f, 1.f, 1.f};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    unsigned value = 0;
    const char* begin = text.data() + 1 + i * 2;
    auto [ptr, ec] = std::from_chars(begin, begin + 2, value, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so "1g" would pass
    // as 1 without the pointer check.
    if (ec != std::errc() || ptr != begin + 2) return std::nullopt;
    channels[i] = static_cast<float>(value) / 255.f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

AtlasTable AtlasTable::Parse(std::string_view json, std::string_view sourceName) {
  AtlasTable table;
  // The false turns exceptions off; broken JSON comes back as a discarded value, tested next.
  nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("sprites") || !root["sprites"].is_object()) {
    Log::Error("atlas: " + std::string(sourceName) +
               " is not an object with \"sprites\"; every sprite draws as the placeholder");
    return table;
  }
  BoundedLog log(LogLevel::Error, "atlas: " + std::string(sourceName));
  for (const auto& [name, value] : root["sprites"].items()) {
    auto entry = ReadEntry(name, value, sourceName, log);
    if (!entry) continue;
    // The size before the push is the position the entry is about to take. Skipped entries never
    // reach this line, so index_ and entries_ stay in step.
    table.index_[name] = table.entries_.size();
    table.entries_.push_back(std::move(*entry));
  }
  return table;
}

AtlasTable AtlasTable::Load() {
  constexpr std::string_view kPath = "settings/atlas";
  auto text = Resources::LoadText(kPath);
  if (!text) {
    Log::Error("atlas: " + std::string(kPath) + " is missing; every sprite draws as the placeholder");
    return {};
  }
  return Parse(*text, kPath);
}

// The pointer leads into entries_, so it must not outlive the table or be kept across an
// assignment to it.
const AtlasEntry* AtlasTable::FindOrNull(std::string_view name) const {
  auto it = index_.find(std::string(name));
  return it == index_.end() ? nullptr : &entries_[it->second];
}

void AtlasTable::AddToSpriteLibrary() const {
  for (const AtlasEntry& entry : entries_) {
    Sprite sprite;
    sprite.name = entry.name;
    // Pixels become scene units: at 100 pixels per unit, an 80-pixel side is 0.8 units long.
    sprite.size = Vector2{static_cast<float>(entry.width), static_cast<float>(entry.height)} / sprite.pixelsPerUnit;
    SpriteLibrary::Add(std::move(sprite));
  }
}

// Keeps the requested name and the default 80 by 80 size, so the result can be used like a normal
// entry.
AtlasEntry AtlasTable::Placeholder(std::string_view name) {
  AtlasEntry entry;
  entry.name = std::string(name);
  entry.shape = AtlasShape::Square;
  entry.fill = {1.f, 0.f, 1.f, 1.f};
  entry.edge = Color::Black();
  entry.glyph = "?";
  entry.glyphColor = Color::Black();
  return entry;
}

}  // namespace engine

// The game's atlas table against the names the game asks for: every sprite the settings tables
// and the code name has a picture, no two pictures look alike, and every glyph is in the font.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/log.h"
#include "engine/render/atlas_table.h"
#include "engine/resources/resources.h"
#include "engine/sdl/font_library.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Sprite names a settings table gives: the strings of every "hp" list (the sprite registry's
// hit-point steps) and of every key naming a sprite ("sprite", "MissionSprite", ...).
void CollectSpriteNames(const nlohmann::json& node, std::set<std::string>& names) {
  if (node.is_array()) {
    for (const auto& item : node) CollectSpriteNames(item, names);
    return;
  }
  if (!node.is_object()) return;
  for (const auto& [key, value] : node.items()) {
    // The length check keeps size() - 6 from wrapping round for short keys. MissionSprite has 13
    // letters, and its last six, from position 7, are compared.
    const bool namesSprite = key == "sprite" || (key.size() > 6 && key.substr(key.size() - 6) == "Sprite");
    if (namesSprite && value.is_string()) names.insert(value.get<std::string>());
    if (key == "hp" && value.is_array()) {
      for (const auto& hp : value) {
        if (hp.is_string()) names.insert(hp.get<std::string>());
      }
    }
    // Goes into the value even if its names were just taken, since objects within an "hp" list may
    // name sprites too. A name met twice is held once by the set.
    CollectSpriteNames(value, names);
  }
}

// Names passed as literals to the sprite library in the game's sources.
std::set<std::string> CodeNames() {
  std::set<std::string> names;
  // A plain text search: it sees a name only where the literal directly follows the bracket, not
  // one held in a variable or put together at run time.
  constexpr std::string_view kLookup = "SpriteLibrary::Get(\"";
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(LUMORA_SOURCE_DIR) / "src")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    const std::string text = ReadFile(entry.path());
    for (std::size_t at = text.find(kLookup); at != std::string::npos; at = text.find(kLookup, at + 1)) {
      const std::size_t begin = at + kLookup.size();
      const std::size_t end = text.find('"', begin);
      // A quote that is not closed before the end of the file gives no name.
      if (end != std::string::npos) names.insert(text.substr(begin, end - begin));
    }
  }
  return names;
}

struct GameAtlas : ::testing::Test {
  fs::path assets = fs::path(LUMORA_SOURCE_DIR) / "assets";
  engine::AtlasTable table;
  void SetUp() override {
    engine::Resources::SetRoot(assets);
    // Made before Load, so that any line logged while the table is read fails the test. The
    // message is evaluated only on failure, when there is a first line to show.
    engine::LogCapture log;
    table = engine::AtlasTable::Load();
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  }
};

TEST_F(GameAtlas, EverySpriteTheGameNamesHasAPicture) {
  std::set<std::string> wanted = CodeNames();
  for (const auto& file : fs::directory_iterator(assets / "settings")) {
    // The atlas table is what is being checked, so its own names must not count as wanted.
    if (file.path().filename() == "atlas.json") continue;
    // A file that does not parse gives a discarded value, neither array nor object, which adds no
    // names. The count below notices if many tables are lost that way.
    CollectSpriteNames(nlohmann::json::parse(ReadFile(file.path()), nullptr, false), wanted);
  }
  EXPECT_GT(wanted.size(), 250u) << "the sprite registry's tables were read";
  for (const std::string& name : wanted) EXPECT_NE(table.FindOrNull(name), nullptr) << name << " has no atlas entry";
}

TEST_F(GameAtlas, NoTwoPicturesLookAlike) {
  // Maps a look, made of shape, fill, edge and glyph, to the first entry that has it, so that a
  // clash can name both pictures.
  std::map<std::tuple<int, int, int, int, int, int, int, std::string>, std::string> seen;
  // Rounds a colour part to a whole step of 255, so that tiny float differences do not make two
  // looks distinct: 0.5 gives 127.5 + 0.5 = 128.
  auto byte = [](float v) { return static_cast<int>(v * 255.f + 0.5f); };
  for (const engine::AtlasEntry& entry : table.Entries()) {
    const auto look =
        std::make_tuple(static_cast<int>(entry.shape), byte(entry.fill.r), byte(entry.fill.g), byte(entry.fill.b),
                        byte(entry.edge.r), byte(entry.edge.g), byte(entry.edge.b), entry.glyph);
    auto [it, fresh] = seen.emplace(look, entry.name);
    EXPECT_TRUE(fresh) << entry.name << " looks just like " << it->second;
  }
}

TEST_F(GameAtlas, EveryGlyphIsInTheFont) {
  engine::sdl::FontLibrary fonts;
  TTF_Font* font = fonts.FontOrNull(32);
  ASSERT_NE(font, nullptr);
  for (const engine::AtlasEntry& entry : table.Entries()) {
    const std::string& text = entry.glyph;
    for (std::size_t i = 0; i < text.size();) {
      const auto lead = static_cast<unsigned char>(text[i]);
      // The lead byte of a UTF-8 character tells how many bytes it has.
      const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      // The mask keeps the lead byte's share of the code point, and each further byte adds six
      // bits. For ED 95 9C the length is 3 and the mask 0x0F: 0xD, then 0x355, then 0xD55C.
      Uint32 codepoint = length == 1 ? lead : lead & (0x3F >> (length - 1));
      // The check against size() stops a character cut off at the end of the text from being read
      // past it.
      for (int k = 1; k < length && i + k < text.size(); ++k) codepoint = (codepoint << 6) | (text[i + k] & 0x3F);
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, codepoint)) << entry.name << ": U+" << std::hex << codepoint;
      i += static_cast<std::size_t>(length);
    }
  }
}

}  // namespace

// Every sprite name the game asks for has a picture under assets/sprites: the names of the
// settings tables, the names the code passes to the sprite library, and every name an object
// template or a scene asks the library for when it is built.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_library.h"
#include "engine/resources/resources.h"
#include "foundation/play_layout.h"
#include "foundation/play_state.h"
#include "scenes/scene_registry.h"

namespace {

namespace fs = std::filesystem;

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
    const bool namesSprite = key == "sprite" || (key.size() > 6 && key.substr(key.size() - 6) == "Sprite");
    if (namesSprite && value.is_string()) names.insert(value.get<std::string>());
    if (key == "hp" && value.is_array()) {
      for (const auto& hp : value) {
        if (hp.is_string()) names.insert(hp.get<std::string>());
      }
    }
    CollectSpriteNames(value, names);
  }
}

// Names passed as literals to the sprite library in the game's sources.
std::set<std::string> CodeNames() {
  std::set<std::string> names;
  constexpr std::string_view kLookup = "SpriteLibrary::Get(\"";
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(LUMORA_SOURCE_DIR) / "src")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    const std::string text = ReadFile(entry.path());
    for (std::size_t at = text.find(kLookup); at != std::string::npos; at = text.find(kLookup, at + 1)) {
      const std::size_t begin = at + kLookup.size();
      const std::size_t end = text.find('"', begin);
      if (end != std::string::npos) names.insert(text.substr(begin, end - begin));
    }
  }
  return names;
}

struct SpriteCoverage : ::testing::Test {
  fs::path assets = fs::path(LUMORA_SOURCE_DIR) / "assets";
  engine::SpriteCatalog catalog;
  void SetUp() override {
    engine::Resources::SetRoot(assets);
    engine::LogCapture log;
    catalog = engine::SpriteCatalog::Load();
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  }
  void TearDown() override { engine::SpriteLibrary::SetFallback(nullptr); }
};

TEST_F(SpriteCoverage, EveryNameOfTheTablesAndTheCodeHasAFile) {
  std::set<std::string> wanted = CodeNames();
  for (const auto& file : fs::directory_iterator(assets / "settings")) {
    CollectSpriteNames(nlohmann::json::parse(ReadFile(file.path()), nullptr, false), wanted);
  }
  EXPECT_GT(wanted.size(), 250u) << "the sprite registry's tables were read";
  for (const std::string& name : wanted) {
    EXPECT_NE(catalog.FindOrNull(name), nullptr) << "no assets/sprites/.../" << name << ".svg";
  }
}

// Templates and scenes ask the library as they are built; a name without a file reaches the
// placeholder, which says so in the log.
TEST_F(SpriteCoverage, EveryTemplateAndSceneFindsItsPictures) {
  catalog.AddToSpriteLibrary();
  engine::SpriteCatalog::UsePlaceholderForUnknownNames();
  engine::LogCapture log;
  engine::World world;
  lumora::RegisterScenes(world);
  const std::vector<std::string> templates = world.TemplateNames();
  EXPECT_GT(templates.size(), 30u);
  for (const std::string& name : templates) EXPECT_NE(world.Instantiate(name), nullptr) << name;
  game::PlayState::Of(world).StageNumber = 9;  // rails, gears and time bombs
  for (const std::string& scene : world.SceneNames()) {
    world.LoadScene(scene);
    world.RunFrames(3, 1.f / 60.f);
  }
  for (const std::string& line : log.Lines()) {
    EXPECT_EQ(line.find("no picture"), std::string::npos) << line;
  }
}

}  // namespace

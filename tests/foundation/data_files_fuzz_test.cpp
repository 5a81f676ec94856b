// Every JSON data file the game reads, fed thousands of mutated copies of the shipped files: no
// reader may crash, hang or trip the sanitizers, and what it logs about a bad file stays a few
// short lines however large or deep the damage is.
//
// LUMORA_FUZZ_RUNS sets the number of inputs (the suite runs a few thousand), LUMORA_FUZZ_SEED
// the first seed; a failure names the reader and the seed of its input, which repeats it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "blocks/big/tablet_container.h"
#include "board/special_tile_item_list.h"
#include "effects/effect_templates.h"
#include "effects/mission_collect_container.h"
#include "effects/particle_manager.h"
#include "engine/audio/sound_table.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/localization/term_table.h"
#include "engine/render/sprite_catalog.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/json_mutator.h"
#include "foundation/object_data.h"
#include "foundation/obstacle_data.h"
#include "foundation/play_layout.h"
#include "foundation/pool_template_list.h"
#include "foundation/resource_loader.h"
#include "foundation/sprite_container.h"
#include "foundation/stage_map_data.h"
#include "foundation/temp_assets.h"
#include "foundation/tutorial_data.h"
#include "scenes/reward_settings.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A log line about a bad file names the file, the entry and the fallback: never more than this.
constexpr std::size_t kLongestLine = 1024;
// Several sections of one file may each log their first few problems and a count of the rest.
constexpr std::size_t kMostLines = 48;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

struct Reader {
  std::string name;
  std::vector<std::string> seeds;  // the shipped files, relative to assets/
  std::function<void(const std::string& text)> read;
};

class DataFilesFuzz : public ::testing::Test {
 protected:
  DataFilesFuzz() {
    // Sprites by name exist, as at start-up, so the sprite tables are read as in the game.
    engine::SpriteCatalog::Scan((assets / "sprites").string()).AddToSpriteLibrary();
  }

  // Components read from the temporary assets folder at `path`.
  std::function<void(const std::string&)> ThroughFile(const std::string& path,
                                                      std::function<void(const std::string&)> load) {
    return [this, path, load](const std::string& text) {
      temp.Write(path, text);
      load(path);
    };
  }

  template <class T>
  static std::function<void(const std::string&)> Record(const std::string& path) {
    return [path](const std::string& text) { ResourceLoader<T>::FromText(path, text, "it is ignored"); };
  }

  std::vector<std::string> EffectFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(assets / "effects"))
      files.push_back("effects/" + entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
  }

  std::vector<Reader> Readers() {
    std::vector<std::string> stages;
    for (const auto& entry : fs::directory_iterator(assets / "MapData")) {
      stages.push_back("MapData/" + entry.path().filename().string());
    }
    std::sort(stages.begin(), stages.end());
    auto& pool = world.CreateObject("Pool").AddComponent<DynamicObjectPool>();
    auto& sprites = world.CreateObject("SpriteContainer").AddComponent<SpriteContainer>();
    auto& particles = world.CreateObject("Particles").AddComponent<ParticleManager>();
    auto& pictures = world.CreateObject("MissionPictures").AddComponent<MissionCollectContainer>();
    auto& specialTiles = world.CreateObject("SpecialTiles").AddComponent<SpecialTileItemList>();
    auto& tablets = world.CreateObject("Tablets").AddComponent<TabletContainer>();
    return {
        {"stage file", stages, Record<StageMapData>("MapData/0001")},
        {"BlockData", {"BlockData.json"}, Record<ObstacleDataList>("BlockData")},
        {"ObjectData", {"ObjectData.json"}, Record<ObjectDataList>("ObjectData")},
        {"PracticeTutorialData", {"PracticeTutorialData.json"}, Record<TutoDataList>("PracticeTutorialData")},
        {"tutorial", {"PTutoData/TUTO0001.json"}, Record<PracticeTutorialDataList>("PTutoData/TUTO0001")},
        {"pool templates",
         {"settings/pool_GameScene.json", "settings/pool_PC_EditorScene.json"},
         ThroughFile("settings/pool_Fuzz", [&pool](const std::string& path) { pool.LoadTemplates(path); })},
        {"sprite tables",
         {"settings/sprite_container.json"},
         ThroughFile("settings/sprite_container", [&sprites](const std::string& path) { sprites.LoadTables(path); })},
        {"special-tile tables",
         {"settings/special_tile_items.json"},
         ThroughFile("settings/special_tile_items",
                     [&specialTiles](const std::string& path) { specialTiles.LoadTables(path); })},
        {"tablet variants",
         {"settings/tablet_container.json"},
         ThroughFile("settings/tablet_container", [&tablets](const std::string& path) { tablets.LoadTables(path); })},
        {"play layout",
         {"settings/play_layout.json"},
         [](const std::string& text) {
           std::string problem;
           PlayLayout::FromJson(text, problem);
         }},
        {"sprite pictures",
         {"sprites/blocks/NORMAL_RED_1.svg", "sprites/big/Gear.svg", "sprites/board/SPECIAL_TILE_NONE_2.svg"},
         [](const std::string& text) {
           engine::SpriteCatalog::FromTexts({{"Fuzzed", text}});
         }},
        {"effect templates", EffectFiles(),
         [this](const std::string& text) {
           // Each input also builds what it registered, as the play scene would.
           engine::World effects;
           RegisterEffectText(effects, "effects/fuzz", text);
           for (const std::string& name : effects.TemplateNames()) effects.Instantiate(name);
           effects.RunFrames(2, 0.1f);
         }},
        {"particle table",
         {"settings/particles.json"},
         ThroughFile("settings/particles", [&particles](const std::string& path) { particles.LoadTable(path); })},
        {"mission pictures",
         {"settings/mission_sprites.json"},
         ThroughFile("settings/mission_sprites", [&pictures](const std::string& path) { pictures.LoadTable(path); })},
        {"sounds",
         {"settings/sounds.json"},
         [](const std::string& text) { engine::SoundTable::Parse(text, "settings/sounds"); }},
        {"rewards", {"settings/rewards.json"}, [](const std::string& text) { RewardSettings::FromJson(text); }},
        {"terms",
         {"Localization/Terms.json"},
         [](const std::string& text) { engine::TermTable::FromJson(text, "Localization/Terms"); }},
    };
  }

  const fs::path assets = fs::path(LUMORA_SOURCE_DIR) / "assets";
  testing::TempAssets temp;
  engine::World world;
};

TEST_F(DataFilesFuzz, MutatedFilesAreSurvivedWithAFewShortLogLines) {
  const int runs = FromEnvironment("LUMORA_FUZZ_RUNS", 2600);
  const int firstSeed = FromEnvironment("LUMORA_FUZZ_SEED", 1);
  std::vector<Reader> readers = Readers();
  std::vector<std::vector<std::string>> seedTexts;
  for (const Reader& reader : readers) {
    seedTexts.emplace_back();
    for (const std::string& seed : reader.seeds) seedTexts.back().push_back(ReadFile(assets / seed));
  }

  double slowestSeconds = 0;
  std::string slowest;
  for (int run = 0; run < runs; ++run) {
    const int seed = firstSeed + run;
    const std::size_t which = static_cast<std::size_t>(seed) % readers.size();
    const Reader& reader = readers[which];
    const std::vector<std::string>& texts = seedTexts[which];
    testing::JsonMutator mutator(static_cast<std::uint32_t>(seed));
    const std::string input = mutator.Mutate(texts[static_cast<std::size_t>(seed) % texts.size()]);
    SCOPED_TRACE(reader.name + ", seed " + std::to_string(seed));

    engine::LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    reader.read(input);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > slowestSeconds) {
      slowestSeconds = seconds;
      slowest = reader.name + ", seed " + std::to_string(seed);
    }

    ASSERT_LE(log.Lines().size(), kMostLines) << log.Lines().front();
    for (const std::string& line : log.Lines()) ASSERT_LE(line.size(), kLongestLine) << line.substr(0, 300);
  }
  // The figure the reliability check asks for: no input may take long (reported, not timed).
  std::cout << runs << " mutated files read; the slowest took " << slowestSeconds * 1000 << " ms (" << slowest << ")\n";
}

}  // namespace
}  // namespace game

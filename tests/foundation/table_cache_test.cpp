// The world's cache of scene tables: a table is read once for as long as its text stays the same.

#include "foundation/table_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/temp_assets.h"

namespace game {
namespace {

// A table of one number; every reading is counted.
struct CountedTable {
  inline static int reads = 0;
  int value = 0;

  static std::optional<CountedTable> FromJson(const nlohmann::json& json, std::string_view, std::string& problem) {
    ++reads;
    if (!json.is_object() || !json.contains("value") || !json["value"].is_number_integer()) {
      problem = "value: missing";
      return std::nullopt;
    }
    return CountedTable{.value = json["value"].get<int>()};
  }
};

TEST(TableCache, ATableIsReadAgainOnlyWhenItsTextChanged) {
  testing::TempAssets assets;
  engine::World world;
  TableCache& cache = TableCache::Of(world);
  const auto load = [&] { return cache.Load<CountedTable>("settings/counted", "nothing is counted", IfMissing::Log); };
  CountedTable::reads = 0;
  engine::LogCapture log;

  assets.Write("settings/counted", R"({"value": 4})");
  EXPECT_EQ(load()->value, 4);
  EXPECT_EQ(load()->value, 4);
  EXPECT_EQ(CountedTable::reads, 1);

  assets.Write("settings/counted", R"({"value": 5})");
  EXPECT_EQ(load()->value, 5);
  EXPECT_EQ(CountedTable::reads, 2);

  // An unusable table is logged when its text is first read, and gives nothing each time.
  assets.Write("settings/counted", R"({"other": 5})");
  EXPECT_FALSE(load());
  EXPECT_FALSE(load());
  EXPECT_EQ(CountedTable::reads, 3);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("settings/counted: value: missing; nothing is counted"));

  // A missing one is logged every time, as the loader logs it.
  std::filesystem::remove(engine::Resources::Root() / "settings/counted.json");
  EXPECT_FALSE(load());
  EXPECT_FALSE(load());
  EXPECT_EQ(log.Lines().size(), 3u);

  engine::World other;
  assets.Write("settings/counted", R"({"value": 4})");
  EXPECT_EQ(TableCache::Of(other).Load<CountedTable>("settings/counted", "", IfMissing::Log)->value, 4);
  EXPECT_EQ(CountedTable::reads, 4) << "each world reads its own tables";
}

TEST(TableCache, ATableLongUnchangedIsStillReadAgainOnceItsFileChanges) {
  testing::TempAssets assets;
  engine::World world;
  TableCache& cache = TableCache::Of(world);
  const auto load = [&] { return cache.Load<CountedTable>("settings/counted", "nothing is counted", IfMissing::Log); };
  const std::filesystem::path file = engine::Resources::Root() / "settings/counted.json";
  const auto age = [&] {
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  };
  CountedTable::reads = 0;
  engine::LogCapture log;

  // Each text is of the same length, written over the last in place.
  for (int value = 1; value <= 3; ++value) {
    assets.Write("settings/counted", R"({"value": )" + std::to_string(value) + "}");
    age();
    EXPECT_EQ(load()->value, value);
    EXPECT_EQ(load()->value, value);
  }
  EXPECT_EQ(CountedTable::reads, 3);
  std::filesystem::remove(file);
  EXPECT_FALSE(load());
  EXPECT_TRUE(log.Contains("settings/counted: missing; nothing is counted"));
}

}  // namespace
}  // namespace game

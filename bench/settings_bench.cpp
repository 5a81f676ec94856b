// Cost of durable settings writes: each iteration is committed before the next begins.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/settings/settings_store.h"

namespace {

// A data folder on the same disk as the system's temporary folder, removed afterwards.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumora-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string("lumora-bench");
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void BM_SettingsDurableSetInt(benchmark::State& state) {
  BenchFolder folder;
  engine::SettingsStore store(folder.Path());
  int value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.SetInt("Gold", ++value));
  }
}
BENCHMARK(BM_SettingsDurableSetInt);

// What one save of the game's progress costs: a value, its check text and its salt index.
void BM_SettingsDurableCheckedValue(benchmark::State& state) {
  BenchFolder folder;
  engine::SettingsStore store(folder.Path());
  const std::string check(32, 'f');
  int value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.Write([&](engine::SettingsWriter& writer) {
      writer.SetInt("Gold", ++value);
      writer.SetString("Gold_encryption_check", check);
      writer.SetInt("Gold_used_key", value % 5);
    }));
  }
}
BENCHMARK(BM_SettingsDurableCheckedValue);

}  // namespace

// Whole `lumora` processes, start to exit: what a player or a script waiting for the launcher
// pays, start-up included. Each process gets a data folder of its own, made once and reused, so
// the runs measure a warm start rather than the first one ever.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/audio/sound_table.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings_store.h"
#include "scenes/scene_registry.h"
#include "scenes/start_scenes.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The benchmark's own folder under the temporary folder, removed when the benchmarks end.
struct BenchFolder {
  fs::path path = fs::temp_directory_path() / ("lumora-process-bench-" + std::to_string(::getpid()));
  ~BenchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

fs::path DataFolder(const std::string& name) {
  static const BenchFolder root;
  const fs::path folder = root.path / name;
  fs::create_directories(folder);
  return folder;
}

// Starts the launcher with `args` (output dropped); the process id, or -1.
pid_t Start(std::vector<std::string> args, const fs::path& dataFolder) {
  args.insert(args.begin(), LUMORA_LAUNCHER);
  args.push_back("--data-dir");
  args.push_back(dataFolder.string());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

bool Finished(pid_t pid) {
  int status = 0;
  return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RunProcess(benchmark::State& state, const std::vector<std::string>& args) {
  const fs::path data = DataFolder("single");
  for (auto _ : state) {
    if (!Finished(Start(args, data))) {
      state.SkipWithError("the launcher failed");
      break;
    }
  }
}

void BM_ProcessHeadlessOneFrame(benchmark::State& state) {
  RunProcess(state, {"--headless", "--frames", "1"});
}
BENCHMARK(BM_ProcessHeadlessOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frames a plain start takes until the main scene's first one, as the launcher runs them.
int FramesToMainScene() {
  engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
  engine::SoundTable::Load().AddToClipLibrary();
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope(store);
  engine::World world;
  lumora::RegisterScenes(world);
  world.LoadScene(lumora::FirstSceneName());
  for (int frame = 1; frame <= 600; ++frame) {
    world.Step(1.f / 60.f);
    // The scene changes at the end of a frame; its first frame is the next one.
    if (world.ActiveScene().Name() == game::kMainSceneName) return frame + 1;
  }
  return -1;
}

// A player's start, headless on a warm disk: the first scene, the loading scene with its gauge,
// and the first frame of the main scene.
void BM_ProcessStartToMainScene(benchmark::State& state) {
  static const int frames = FramesToMainScene();
  if (frames < 0) {
    state.SkipWithError("the main scene never came");
    return;
  }
  state.counters["frames"] = frames;
  RunProcess(state, {"--headless", "--frames", std::to_string(frames)});
}
BENCHMARK(BM_ProcessStartToMainScene)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessStage1Auto(benchmark::State& state) {
  RunProcess(state, {"--headless", "--stage", "1", "--auto", "--seed", "1"});
}
BENCHMARK(BM_ProcessStage1Auto)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every stage with ten seeds, all processes at once, as a script checking the stages would.
void BM_ProcessEveryStageTenSeedsInParallel(benchmark::State& state) {
  constexpr int kStages = 13;
  constexpr int kSeeds = 10;
  std::vector<fs::path> folders;
  for (int i = 0; i < kStages * kSeeds; ++i) folders.push_back(DataFolder("run" + std::to_string(i)));
  for (auto _ : state) {
    std::vector<pid_t> running;
    for (int stage = 1; stage <= kStages; ++stage) {
      for (int seed = 1; seed <= kSeeds; ++seed) {
        running.push_back(
            Start({"--headless", "--stage", std::to_string(stage), "--auto", "--seed", std::to_string(seed)},
                  folders[running.size()]));
      }
    }
    bool allFinished = true;
    for (pid_t pid : running) allFinished = Finished(pid) && allFinished;
    if (!allFinished) {
      state.SkipWithError("a launcher failed");
      break;
    }
  }
  state.counters["processes"] = kStages * kSeeds;
}
BENCHMARK(BM_ProcessEveryStageTenSeedsInParallel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The engine's per-frame cost: updating components and resuming routines.

#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

// Times a world step under two loads, 2,000 objects with one updating component each and 10,000
// coroutines on a single component, after an untimed step that takes the first frame's work.
class Spinner : public engine::Component {
 public:
  void Update() override { angle += 90.f * engine::Time::DeltaTime(); }
  float angle = 0.f;
};

class Ticker : public engine::Component {
 public:
  engine::Routine Tick() {
    for (;;) {
      // The wait comes before the count, so ticks counts resumes, not starts.
      co_await engine::NextFrame{};
      ++ticks;
    }
  }
  long ticks = 0;
};

void BM_HeadlessFrame2000UpdatingObjects(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 2000; ++i) world.CreateObject("spinner").AddComponent<Spinner>();
  world.Step(1.f / 60);
  for (auto _ : state) world.Step(1.f / 60);
}
BENCHMARK(BM_HeadlessFrame2000UpdatingObjects)->Unit(benchmark::kMicrosecond);

void BM_Resume10000RoutinesInOneFrame(benchmark::State& state) {
  engine::World world;
  auto& ticker = world.CreateObject("ticker").AddComponent<Ticker>();
  // All the routines share one counter, so a step that resumes each of them once adds 10,000 to
  // ticks.
  for (int i = 0; i < 10000; ++i) ticker.StartCoroutine(ticker.Tick());
  world.Step(1.f / 60);
  for (auto _ : state) world.Step(1.f / 60);
  benchmark::DoNotOptimize(ticker.ticks);
}
BENCHMARK(BM_Resume10000RoutinesInOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

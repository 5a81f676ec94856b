// What the backend pays every frame for a busy 9 x 9 board: building the sorted draw list, and
// the pointer's hover test against every block collider.

#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/box_collider_2d.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_mask.h"

namespace {

// 81 cells, each with a tile, a block (with a collider) and an overlay, under one board mask.
void BuildBoard(engine::World& world) {
  engine::SortingLayers::Add("Board");
  world.CreateObject("camera").AddComponent<engine::Camera>().orthographicSize = 6.67f;
  world.CreateObject("board mask").AddComponent<engine::SpriteMask>();
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      engine::Vector3 at{-3.2f + 0.8f * x, 3.2f - 0.8f * y, 0.f};
      for (int layer = 0; layer < 3; ++layer) {
        engine::GameObject& o = world.CreateObject("piece");
        o.transform().SetPosition(at);
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.sortingLayerName = "Board";
        r.sortingOrder = layer * 10 + 30 * (27 - y);
        r.maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
        if (layer == 1) o.AddComponent<engine::BoxCollider2D>().size = {0.8f, 0.8f};
      }
    }
  }
}

void BM_DrawListOfABusyBoard(benchmark::State& state) {
  engine::World world;
  BuildBoard(world);
  for (auto _ : state) benchmark::DoNotOptimize(engine::DrawList::Build(world));
}
BENCHMARK(BM_DrawListOfABusyBoard)->Unit(benchmark::kMicrosecond);

void BM_FrameWithThePointerOverABusyBoard(benchmark::State& state) {
  engine::World world;
  BuildBoard(world);
  world.GetSystem<engine::InputSystem>().PushPointer({engine::PointerPhase::Move, {270.f, 480.f}});
  world.Step(1.f / 60);
  for (auto _ : state) world.Step(1.f / 60);
}
BENCHMARK(BM_FrameWithThePointerOverABusyBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

// A cleared stage's way to its clear result, headless: from the last move's tap, through the
// mission-complete overlay to the moment its ceremony allows the skip, the skip, and the frame in
// which the clear result first stands.

#include <benchmark/benchmark.h>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/tile_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings_store.h"
#include "foundation/play_state.h"
#include "scenes/game_scene.h"
#include "scenes/scene_registry.h"
#include "screens/congratulation_clear_popup.h"
#include "screens/mission_clear_popup.h"
#include "turn/logic_manager.h"
#include "turn/stage_manager.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kFrameLimit = 60 * 60;

template <class T>
T* FindPopup(engine::World& world) {
  return world.FindObjectOfType<T>();
}

// Stage 4 (the first without a tutorial) waiting for a tap, its missions cut down to one block of
// the hinted group's colour, so that tapping the hint is the stage's last move. Returns the hinted
// block.
game::GameBlock* LastMoveOfStage4(engine::World& world) {
  game::PlayState::Of(world).StageNumber = 4;
  world.LoadScene(game::kGameSceneName);
  game::LogicManager* logic = nullptr;
  for (int i = 0; i < kFrameLimit; ++i) {
    world.Step(kFrame);
    logic = game::LogicManager::GetInstance();
    if (logic && logic->GetStateName() == "WAITUSERINPUT" && !game::TileManager::GetInstance()->ShuffleOn) break;
  }
  game::StageManager& stage = *game::StageManager::GetInstance();
  game::GameBlock* hint = game::BlockManager::GetInstance()->BlastHintCheck();
  if (!hint) return nullptr;
  for (const game::MissionKindPtr& mission : stage.preMissions) mission->count = 0;
  stage.preMissions.front()->ID = static_cast<int>(game::EID::NORMAL);
  stage.preMissions.front()->color = static_cast<int>(hint->Color());
  stage.preMissions.front()->count = 1;
  return hint;
}

void BM_LastMoveToClearResultWithTheBonusSkipped(benchmark::State& state) {
  engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
  engine::LogCapture quiet;  // effect templates the headless scene goes without
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope(store);
  engine::World world;
  lumora::RegisterScenes(world);
  long long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Random::InitState(3);
    game::GameBlock* hint = LastMoveOfStage4(world);
    if (!hint) {
      state.SkipWithError("stage 4 had no group to tap");
      break;
    }
    state.ResumeTiming();
    game::TileManager::GetInstance()->ClickBlock(hint);
    frames = 0;
    game::CongratulationClearPopup* overlay = nullptr;
    while (frames < kFrameLimit && !(overlay && overlay->isSkipAble)) {
      world.Step(kFrame);
      ++frames;
      overlay = FindPopup<game::CongratulationClearPopup>(world);
    }
    if (overlay) overlay->TouchSkipScreen();
    const game::MissionClearPopup* result = nullptr;
    // The result is made by the skip; its first frame is the next one, in which it sets itself up.
    do {
      world.Step(kFrame);
      ++frames;
      result = FindPopup<game::MissionClearPopup>(world);
    } while (frames < kFrameLimit && !(result && !result->StageText->text.empty()));
    if (!result) {
      state.SkipWithError("the clear result did not open");
      break;
    }
    state.PauseTiming();
    quiet.Clear();
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_LastMoveToClearResultWithTheBonusSkipped)->Unit(benchmark::kMillisecond);

}  // namespace

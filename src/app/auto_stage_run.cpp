#include "app/auto_stage_run.h"

#include <algorithm>
#include <optional>

#include "engine/core/world.h"
#include "foundation/play_state.h"
#include "turn/auto_play.h"
#include "turn/stage_manager.h"

namespace game {
namespace {

constexpr float kFrameTime = 1.f / 60.f;

}  // namespace

StageRunResult PlayStageAutomatically(engine::World& world, std::string_view playScene, int stage, long long frameLimit,
                                      const StageFrameObserver& afterFrame) {
  StageRunResult result;
  result.stage = stage;
  // The automatic player of a single stage, not a series over several stages.
  AutoPlay& autoPlay = AutoPlay::Of(world);
  const bool wasAuto = autoPlay.tapsByItself;
  autoPlay.tapsByItself = true;
  // The moves left are those of the moment the stage was cleared, before the bonus spends them.
  auto heard = autoPlay.onStageEnd;
  std::optional<int> movesWhenCleared;
  autoPlay.onStageEnd = [&](int number, bool cleared, int movesLeft) {
    if (cleared) movesWhenCleared = movesLeft;
    if (heard) heard(number, cleared, movesLeft);
  };
  PlayState::Of(world).StageNumber = stage;
  world.LoadScene(playScene);
  StageManager* rules = nullptr;
  while (result.frames < frameLimit && !world.QuitRequested()) {
    world.Step(kFrameTime);
    ++result.frames;
    if (afterFrame) afterFrame(result.frames);
    rules = StageManager::GetInstance();
    if (rules && (rules->GameClear || rules->MissionFailShow)) {
      result.ended = true;
      result.cleared = rules->GameClear;
      break;
    }
  }
  autoPlay.tapsByItself = wasAuto;
  autoPlay.onStageEnd = heard;
  if (rules) {
    // A failed stage's stars: the score bar lights at most one star per refresh.
    for (int i = 0; i < 3; ++i) rules->SetScoreUI();
    result.movesLeft = result.cleared && movesWhenCleared ? *movesWhenCleared : rules->PreMoveCount;
    result.score = rules->PreScore;
    // A cleared stage has at least the one star its result shows and the progress keeps.
    result.stars = result.cleared ? std::max(rules->scoreLevel, 1) : rules->scoreLevel;
  }
  return result;
}

std::string FormatStageResult(const StageRunResult& result) {
  const char* end = !result.ended ? "unfinished" : result.cleared ? "cleared" : "failed";
  return "stage " + std::to_string(result.stage) + ": " + end + " moves_left=" + std::to_string(result.movesLeft) +
         " score=" + std::to_string(result.score) + " stars=" + std::to_string(result.stars) +
         " frames=" + std::to_string(result.frames);
}

}  // namespace game

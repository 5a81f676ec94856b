#include "editor/editor_auto_mode_controll.h"

#include <algorithm>

#include "foundation/play_state.h"
#include "turn/stage_manager.h"

namespace game {

void EditorAutoModeControll::Attach(engine::World& world) {
  AutoPlay& autoPlay = AutoPlay::Of(world);
  autoPlay.tapsByItself = _isAutoMode || _isAutoFull;
  autoPlay.onStageEnd = [](int stage, bool cleared, int movesLeft) {
    if (_isAutoMode && _isAutoFull) RecordResult(stage, cleared, movesLeft);
  };
  autoPlay.nextPlay = nullptr;
  if (_isAutoMode) {
    autoPlay.nextPlay = [&world] { return NextPlay(world); };
  }
}

SeriesStep EditorAutoModeControll::NextPlay(engine::World& world) {
  const SeriesStep again{"GameScene", 0};
  const SeriesStep over{"MainScene", 100};
  if (NowCount < TestCount) {
    NowCount += 1;
    return again;
  }
  NowCount = 0;
  int& stage = PlayState::Of(world).StageNumber;
  const auto end = [&] {
    TestStageList.clear();
    return over;
  };
  if (TestStageList.size() == 1) {
    // A list of one runs from its stage on, up to the last stage of the game.
    if (stage >= StageManager::TotalStage) return end();
    stage += 1;
    return again;
  }
  const auto at = std::find(TestStageList.begin(), TestStageList.end(), stage);
  // An empty list has nothing to go on with; a stage not in the list starts it from the top.
  if (TestStageList.empty()) return end();
  if (at == TestStageList.end()) {
    stage = TestStageList.front();
    return again;
  }
  if (at + 1 == TestStageList.end()) return end();
  stage = *(at + 1);
  return again;
}

void EditorAutoModeControll::RecordResult(int stage, bool cleared, int movesLeft) {
  auto& records = _isChallengeInfo;
  if (records.empty()) _isStartStage = stage;
  for (StageChallengeInfo& record : records) {
    if (record._isStage != stage) continue;
    record._isChallenge_Count += 1;
    if (cleared) {
      record._isClearCount += 1;
      record.RemainMoveCount.push_back(movesLeft);
    }
    return;
  }
  StageChallengeInfo record;
  record._isStage = stage;
  record._isChallenge_Count = 1;
  record._isClearCount = cleared ? 1 : 0;
  if (cleared) record.RemainMoveCount.push_back(movesLeft);
  records.push_back(record);
}

}  // namespace game

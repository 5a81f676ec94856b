#include "editor/editor_auto_mode_controll.h"

#include "turn/auto_play.h"

namespace game {

void EditorAutoModeControll::Attach(engine::World& world) {
  AutoPlay& autoPlay = AutoPlay::Of(world);
  autoPlay.tapsByItself = _isAutoMode || _isAutoFull;
  autoPlay.onStageEnd = [](int stage, bool cleared, int movesLeft) {
    if (_isAutoMode && _isAutoFull) RecordResult(stage, cleared, movesLeft);
  };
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

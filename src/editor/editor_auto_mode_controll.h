#pragma once
// The state of an automatic test series: whether the test player taps by itself, whether a
// series runs over several stages, and one record of tries, clears and moves left per stage.

#include <vector>

namespace game {

struct StageChallengeInfo {
  int _isStage = 0;
  int _isChallenge_Count = 0;
  int _isClearCount = 0;
  std::vector<int> RemainMoveCount;
};

struct EditorAutoModeControll {
  inline static bool _isAutoMode = false;
  inline static bool _isAutoFull = false;
  inline static int TestCount = 9;
  inline static int NowCount = 0;
  inline static std::vector<int> TestStageList;
  inline static std::vector<StageChallengeInfo> _isChallengeInfo;
  inline static int _isStartStage = 0;
};

}  // namespace game

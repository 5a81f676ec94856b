#pragma once
// The state of an automatic test series: whether the test player taps by itself, whether a
// series runs over several stages, and one record of tries, clears and moves left per stage.

#include <vector>

#include "turn/auto_play.h"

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

  // Hands the series to the turn loop of `world`: the loop taps by itself while either flag is
  // on, every try of a stage is recorded while both are, and while a series over several stages
  // runs (`_isAutoMode`) each result goes on with the series' next play.
  static void Attach(engine::World& world);
  // The series' next play after a try of the stage being played: the same stage again until it
  // has had TestCount more tries, then the next stage (by number for a list of one, else the
  // next of the list); past the last stage of the list, or of the game, the series ends in the
  // main scene.
  static SeriesStep NextPlay(engine::World& world);
  // One try of `stage` into the records of the series.
  static void RecordResult(int stage, bool cleared, int movesLeft);
};

}  // namespace game

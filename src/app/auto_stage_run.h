#pragma once
// One stage played from start to end by the automatic player, frame by frame at 1/60 s: the
// wait state taps the hint block each time it waits, and every continue offer is declined. The
// stage ends cleared when the clear result opens, after the end bonus (the moves left when the
// stage was cleared, the score with its bonus, and the stars stored: at least one), or failed
// when the failure result opens (with the stars the score reached).

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace game {

struct StageRunResult {
  int stage = 0;
  bool ended = false;  // false: the frame limit came first
  bool cleared = false;
  int movesLeft = 0;
  int score = 0;
  int stars = 0;
  long long frames = 0;  // frames played until the end was seen
};

// Called after each frame with the number of frames played so far (benchmarks time the frames).
using StageFrameObserver = std::function<void(long long frames)>;

// Starts `playScene` (registered in `world`) for `stage` with the automatic player and steps it
// until the stage ends or `frameLimit` frames have passed.
StageRunResult PlayStageAutomatically(engine::World& world, std::string_view playScene, int stage, long long frameLimit,
                                      const StageFrameObserver& afterFrame = nullptr);

// "stage N: cleared|failed moves_left=M score=S stars=K frames=F"
std::string FormatStageResult(const StageRunResult& result);

}  // namespace game

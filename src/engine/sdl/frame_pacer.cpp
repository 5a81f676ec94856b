#include "engine/sdl/frame_pacer.h"

#include <algorithm>

namespace engine::sdl {

int FramePacer::FramesPerSecond(int targetFrameRate) {
  return targetFrameRate > 0 ? targetFrameRate : 60;
}

double FramePacer::SecondsToWait(double now, int targetFrameRate) {
  if (!started_) {
    started_ = true;
    lastStart_ = now;
    return 0.0;
  }
  // One period of the rate in force now after the last frame began; a frame that starts late
  // moves the beat, so no quick frames follow to catch up.
  const double due = lastStart_ + 1.0 / FramesPerSecond(targetFrameRate);
  lastStart_ = std::max(due, now);
  return std::max(0.0, due - now);
}

}  // namespace engine::sdl

#pragma once
// Keeps the window's frames at the world's target frame rate: tells the loop how long to wait
// before the next frame. A late frame is not made up for by a burst of quick ones.

namespace engine::sdl {

class FramePacer {
 public:
  // Frames per second for a target frame rate; 0 or less (no target) means 60.
  static int FramesPerSecond(int targetFrameRate);

  // Seconds to wait from `now` before the next frame may start, for the rate in force now.
  // `now` is any steady clock in seconds.
  double SecondsToWait(double now, int targetFrameRate);

 private:
  double lastStart_ = 0.0;
  bool started_ = false;
};

}  // namespace engine::sdl

#pragma once
// A popup whose leave routine waits on a flag another popup sets: the clear and fail results
// wait on it while the rate-us prompt above them is open, and the closing prompt sets it on every
// sibling that has it.

namespace game {

class ICoroutineAnimationController {
 public:
  virtual ~ICoroutineAnimationController() = default;
  virtual void SetIsNext(bool value) = 0;
  virtual bool IsNext() const = 0;
};

}  // namespace game

/*
 * Answers each timing query from the state of the current world, which swaps in the fixed step as
 * delta time while its fixed updates run.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace engine {

float Time::DeltaTime() {
  return World::Current().time().deltaTime;
}
float Time::UnscaledDeltaTime() {
  return World::Current().time().unscaledDeltaTime;
}
float Time::FixedDeltaTime() {
  return World::Current().time().fixedDeltaTime;
}
float Time::TimeScale() {
  return World::Current().time().timeScale;
}
// A negative scale is stored as 0: scaled time can stand still but not run backwards.
void Time::SetTimeScale(float scale) {
  World::Current().time().timeScale = scale < 0.f ? 0.f : scale;
}
float Time::Seconds() {
  return static_cast<float>(World::Current().time().time);
}
float Time::UnscaledSeconds() {
  return static_cast<float>(World::Current().time().unscaledTime);
}
std::uint64_t Time::FrameCount() {
  return World::Current().time().frameCount;
}

}  // namespace engine

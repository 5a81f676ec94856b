#pragma once
// Frame timing of the current world. Game times are float seconds; the world keeps the
// running totals in double so that long sessions do not drift.

#include <cstdint>

namespace engine {

// Float frame times that add up to a mark count as reaching it: a wait of 0.3 s over frames of
// 0.1 s ends on the third. Every timeline of the engine compares with this slack.
inline constexpr double kTimeSlack = 1e-5;

struct TimeState {
  float deltaTime = 0.f;  // scaled, of the current frame (the fixed step inside FixedUpdate)
  float unscaledDeltaTime = 0.f;
  float timeScale = 1.f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.f / 3.f;
  double time = 0.0;  // scaled seconds since the world started
  double unscaledTime = 0.0;
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;
};

// Read access for game code: Time::DeltaTime() and so on, of the current world.
struct Time {
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float Seconds();  // scaled time since start
  static float UnscaledSeconds();
  static std::uint64_t FrameCount();
};

}  // namespace engine

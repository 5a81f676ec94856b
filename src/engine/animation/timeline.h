#pragma once
// Shared by the tweens and the animator: float frame times that add up to a mark count as
// reaching it, as the routine waits do.

namespace engine {

inline constexpr double kTimeSlack = 1e-5;

}  // namespace engine

#pragma once
// The games service as the game uses it: signs the player in again at start-up when the last
// sign-in worked, and reports a newly reached highest stage to the best-stage leaderboard and
// the stage-count and star-sum achievements. The leaderboard and achievement ids are settings
// ("GPGSIds." followed by the constant's name); a report whose id is not set is skipped.

#include <string>
#include <string_view>

#include "foundation/singleton.h"

namespace game {

class GpgsManager : public Singleton<GpgsManager> {
 public:
  static constexpr int kStageThresholds[] = {10, 50, 100, 300, 500, 700, 1000};
  static constexpr int kStarThresholds[] = {100, 300, 500, 700, 900, 1000, 3000, 5000};

  bool bLogin = false;

  void InitGPGS();
  void LoginGPGS();
  void LoginCallbackGPGS(bool result);
  // The current stage to the leaderboard, its stage achievements, and the star sum of stages
  // 1 to the current stage to the star achievements.
  void UpdateRecord();
  void ReportHighStage(int stage);
  void Achievements(int num);
  void AchievementStar(int sum);
  // Brings the records up to date, signs in when not signed in, then opens the package's
  // achievements screen.
  void ShowAchievementUI();
  // Reports the achievement complete, whatever `progress` says.
  void ReportProgress(std::string_view id, double progress);

  // The id setting of a `GPGSIds` constant; empty when not set.
  static std::string GpgsId(std::string_view constantName);
};

}  // namespace game

#pragma once
// Local stand-in of the phone platform's games-service package: the local player's sign-in,
// sign-out, leaderboard scores and achievement progress, with the package's calls and
// completions. Completions run at once on the calling (main) thread, as the package delivers
// them on the main thread. What was reported is kept for this run so tests and tools can read it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class GamesService {
 public:
  struct ScoreReport {
    std::string leaderboardId;
    std::int64_t score = 0;
  };
  struct ProgressReport {
    std::string achievementId;
    double progress = 0.0;
  };

  // The package is one per process, like the platform's.
  static GamesService& Instance();

  bool IsAuthenticated() const { return authenticated_; }
  // Signs the local player in; `done` receives whether it worked.
  void Authenticate(const std::function<void(bool)>& done);
  void SignOut() { authenticated_ = false; }
  // Results are ignored by the game; the stand-in answers false for an empty id.
  void ReportScore(std::int64_t score, std::string_view leaderboardId, const std::function<void(bool)>& done = {});
  void ReportProgress(std::string_view achievementId, double progress, const std::function<void(bool)>& done = {});
  // The package's own achievements screen; the stand-in has none and only counts the requests.
  void ShowAchievementsUI() { ++achievementScreens_; }
  int AchievementScreensShown() const { return achievementScreens_; }

  const std::vector<ScoreReport>& ScoreReports() const { return scores_; }
  const std::vector<ProgressReport>& ProgressReports() const { return progress_; }

  // What the next sign-in answers (tests and local runs decide; true by default).
  bool signInSucceeds = true;
  // Back to a fresh install of the package: signed out, nothing reported.
  void Reset();

 private:
  bool authenticated_ = false;
  std::vector<ScoreReport> scores_;
  std::vector<ProgressReport> progress_;
  int achievementScreens_ = 0;
};

}  // namespace sdk

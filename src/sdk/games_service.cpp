/*
 * Answers sign-in and reports from memory: each call settles its result first and then runs the
 * completion before returning, so a completion already sees the new state.
 */
#include "sdk/games_service.h"

namespace sdk {

GamesService& GamesService::Instance() {
  static GamesService service;
  return service;
}

void GamesService::Authenticate(const std::function<void(bool)>& done) {
  authenticated_ = signInSucceeds;
  if (done) done(authenticated_);
}

void GamesService::ReportScore(std::int64_t score, std::string_view leaderboardId,
                               const std::function<void(bool)>& done) {
  const bool ok = !leaderboardId.empty();
  if (ok) scores_.push_back({std::string(leaderboardId), score});
  if (done) done(ok);
}

void GamesService::ReportProgress(std::string_view achievementId, double progress,
                                  const std::function<void(bool)>& done) {
  const bool ok = !achievementId.empty();
  if (ok) progress_.push_back({std::string(achievementId), progress});
  if (done) done(ok);
}

// Assigning a default-built instance also puts signInSucceeds back to true, so a test that needs a
// failing sign-in sets it again afterwards.
void GamesService::Reset() {
  *this = GamesService();
}

}  // namespace sdk

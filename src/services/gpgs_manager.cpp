/*
 * Signs the player in to the games service and reports progress to it. InitGPGS takes over the
 * service's current state and tries again a sign-in that worked before; LoginCallbackGPGS writes
 * the result to bLogin and to the player's record, where the next start-up finds it. UpdateRecord
 * derives the stage and the star sum and passes them to the reporting methods.
 */
#include "services/gpgs_manager.h"

#include "engine/core/log.h"
#include "engine/settings/settings_store.h"
#include "foundation/play_state.h"
#include "foundation/player_data.h"
#include "sdk/games_service.h"

namespace game {

std::string GpgsManager::GpgsId(std::string_view constantName) {
  return engine::SettingsStore::Current().GetString("GPGSIds." + std::string(constantName));
}

void GpgsManager::InitGPGS() {
  bLogin = sdk::GamesService::Instance().IsAuthenticated();
  const PlayerData* player = PlayerData::GetInstance();
  if (player && player->IsGpgsLogin()) LoginGPGS();
}

void GpgsManager::LoginGPGS() {
  sdk::GamesService& service = sdk::GamesService::Instance();
  if (service.IsAuthenticated()) return;
  engine::Log::Info("GpgsManager: saved games on config");
  // The answer can come after the manager is destroyed, so the handle is tested before `this` is
  // used.
  service.Authenticate([this, handle = engine::Handle<GpgsManager>(this)](bool result) {
    if (handle) LoginCallbackGPGS(result);
  });
}

void GpgsManager::LoginCallbackGPGS(bool result) {
  bLogin = result;
  // A failed sign-in clears the stored flag too, so the next InitGPGS does not try by itself.
  if (PlayerData* player = PlayerData::GetInstance()) player->SetIsGpgsLogin(result);
}

void GpgsManager::UpdateRecord() {
  const int stage = PlayState::Of(world()).StageNumber;
  ReportHighStage(stage);
  Achievements(stage);
  int sum = 0;
  if (const PlayerData* player = PlayerData::GetInstance()) {
    // Counts the current stage as well: at stage 3 with counts 3, 2 and 1 the sum is 6.
    for (int level = 1; level <= stage; ++level) sum += player->GetLevelStartCount(level);
  }
  AchievementStar(sum);
}

void GpgsManager::ShowAchievementUI() {
  UpdateRecord();
  if (!bLogin) LoginGPGS();
  sdk::GamesService::Instance().ShowAchievementsUI();
}

void GpgsManager::ReportHighStage(int stage) {
  if (!bLogin) return;
  const std::string id = GpgsId("leaderboard_the_best_score");
  if (id.empty()) return;
  sdk::GamesService::Instance().ReportScore(stage, id);
}

void GpgsManager::Achievements(int num) {
  // The thresholds must stay in ascending order, since the loop stops at the first one not
  // reached. Stage 120 reports 10, 50 and 100 and stops at 300; those already reached are reported
  // again on each call.
  for (const int threshold : kStageThresholds) {
    if (num < threshold) break;
    ReportProgress(GpgsId("achievement_clear_" + std::to_string(threshold) + "_stage"), 100.0);
  }
}

void GpgsManager::AchievementStar(int sum) {
  // Relies on ascending order in the same way: a sum of 750 reports 100, 300, 500 and 700 and
  // stops at 900.
  for (const int threshold : kStarThresholds) {
    if (sum < threshold) break;
    ReportProgress(GpgsId("achievement_collect_" + std::to_string(threshold) + "_stars"), 100.0);
  }
}

void GpgsManager::ReportProgress(std::string_view id, double /*progress*/) {
  if (id.empty()) return;
  sdk::GamesService::Instance().ReportProgress(id, 100.0);
}

}  // namespace game

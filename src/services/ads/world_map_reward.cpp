/*
 * Switches between a ready button and a greyed countdown, based on the stored time of the last
 * reward. Start makes sure that a time is stored and runs Countdown; ShowAd leads to Reward
 * through the ad's callback, and Reward stores a new time, pays and restarts Countdown. Countdown
 * reads the clock once and then subtracts frame time, so the stored time must be written before it
 * starts.
 */
#include "services/ads/world_map_reward.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/clock.h"
#include "engine/ui/text.h"
#include "foundation/player_data.h"
#include "services/ads/ad_manager.h"
#include "services/ads/reward_popup_host.h"

namespace game {
namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Drops the fraction and splits the rest: 65.9 becomes 65, 65 / 60 is 1 and 65 % 60 is 5, giving
// "1:05". The clamp turns the slightly negative value of a countdown's last frame into "0:00".
std::string WorldMapReward::CountdownText(float remainingSeconds) {
  // A stored time far in the future (a clock set back years) still reads as a number.
  const long long n = static_cast<long long>(std::clamp(remainingSeconds, 0.f, 1e12f));
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", n / 60, n % 60);
  return text;
}

void WorldMapReward::Start() {
  PlayerData* player = PlayerData::GetInstance();
  if (!player) {
    engine::Log::Warning("WorldMapReward: no player data; the reward button stays ready and no time is kept");
    SetShown(enableRewardButton, true);
    SetShown(disableRewardButton, false);
    return;
  }
  // Never rewarded: stored as one cooldown ago, so the reward is ready at once.
  if (player->WorldMapYear() == 0) {
    player->SetWorldMapTime(engine::Clock::Now().AddSeconds(-static_cast<std::int64_t>(CoolTime)));
  }
  StartCoroutine(Countdown());
}

void WorldMapReward::ShowAd() {
  ADManager* ads = ADManager::GetInstance();
  if (!ads) {
    engine::Log::Warning("WorldMapReward: there is no ad facade; the reward button gives nothing");
    return;
  }
  // The callback can arrive after this component is gone; the handle then is empty and nothing is
  // paid.
  ads->ShowReward(ERewardedKind::WORLDMAP, [self = engine::Handle<WorldMapReward>(this)] {
    if (self) self->Reward();
  });
}

void WorldMapReward::Reward() {
  PlayerData* player = PlayerData::GetInstance();
  if (!player) return;
  // One reading of the clock for all six fields.
  player->SetWorldMapTime(engine::Clock::Now());
  // The balance changes before the popup opens, because GetCoin announces coins already added.
  player->SetGold(player->Gold() + RewardedCoin);
  if (RewardPopupHost* host = RewardPopupHost::FindOrNull()) host->GetCoin(RewardedCoin);
  // Ends a countdown still running, so that two of them do not write the same label and buttons.
  StopAllCoroutines();
  StartCoroutine(Countdown());
}

engine::Routine WorldMapReward::Countdown() {
  // Set even when no time remains: nothing suspends before the loop, so a finished cooldown goes
  // straight on to the ready state below.
  SetShown(enableRewardButton, false);
  SetShown(disableRewardButton, true);
  float remaining = 0.f;
  if (const PlayerData* player = PlayerData::GetInstance()) {
    // With a CoolTime of 300 and a reward 100 seconds ago, 200 seconds remain. Without player data
    // remaining stays 0 and the button is ready.
    const std::int64_t since = engine::Clock::Now().ToSeconds() - player->WorldMapTime().ToSeconds();
    remaining = CoolTime - static_cast<float>(since);
  }
  while (remaining > 0.f) {
    remaining -= engine::Time::DeltaTime();
    if (engine::Text* label = timeText.Get()) label->text = CountdownText(remaining);
    co_await engine::WaitForEndOfFrame{};
  }
  SetShown(enableRewardButton, true);
  SetShown(disableRewardButton, false);
}

}  // namespace game

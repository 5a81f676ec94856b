/*
 * Keeps the number on the coin label in step with the stored balance, either at once or through a
 * coroutine that adds a share of the gap every frame. The displayed number is its own copy, so it
 * can differ from the record until a count or a direct refresh brings the two together.
 */
#include "screens/user_gold.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/player_data.h"

namespace game {

void UserGold::Awake() {
  if (const PlayerData* player = PlayerData::GetInstance()) MyGold = player->Gold();
  Show();
}

void UserGold::Show() {
  if (engine::Text* text = UserGoldText.Get()) text->text = std::to_string(MyGold);
}

void UserGold::Goldsynchronization() {
  if (!PlayerData::GetInstance() || !gameObject().ActiveInHierarchy()) return;
  StopCount();
  count_ = StartCoroutine(CountRoutine());
}

bool UserGold::IsCounting() const {
  return world().scheduler().IsRunning(count_);
}

void UserGold::StopCount() {
  StopCoroutine(count_);
  count_ = {};
}

// The gap is measured once, at the start. From 100 to 500 it is 400, so a frame of 0.017 s gives
// 8.5, cut to a step of 8.
engine::Routine UserGold::CountRoutine() {
  const PlayerData* start = PlayerData::GetInstance();
  if (!start) co_return;
  const int difference = start->Gold() - MyGold;
  const bool rising = difference >= 0;
  const float magnitude = static_cast<float>(std::abs(difference));
  int remaining = difference;
  while (true) {
    co_await engine::NextFrame{};
    // Without the floor of 1, a gap of 10 at 0.016 s a frame would give 0.2, cut to 0, and the
    // count would never end.
    const int step = std::max(1, static_cast<int>(engine::Time::DeltaTime() * magnitude / kCountSeconds));
    MyGold += rising ? step : -step;
    remaining += rising ? -step : step;
    // Carried past the balance: land on it and stop. A step that lands exactly on it shows it
    // and is followed by one more frame, which ends the count.
    if (rising ? remaining < 0 : remaining > 0) {
      if (const PlayerData* player = PlayerData::GetInstance()) MyGold = player->Gold();
      Show();
      co_return;
    }
    Show();
  }
}

void UserGold::GoldFixed() {
  // A count left running would step away from the balance on the next frame.
  StopCount();
  if (const PlayerData* player = PlayerData::GetInstance()) MyGold = player->Gold();
  Show();
}

void UserGold::GetRewardGold(int num) {
  MyGold -= num;
  Show();
}

void UserGold::SetRewardGold(int num) {
  MyGold = num;
  Show();
}

}  // namespace game

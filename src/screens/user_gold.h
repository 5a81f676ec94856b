#pragma once
// A label that shows the player's coins. After a gain or a spend it counts to the new balance
// over 0.8 s instead of jumping; the popup host keeps every label of the scene to refresh them.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace game {

class UserGold : public engine::Component {
 public:
  static constexpr float kCountSeconds = 0.8f;

  engine::Handle<engine::Text> UserGoldText;
  int MyGold = 0;

  // Counts from the number shown to the stored balance (only with a player record and while the
  // label is active); a count already running starts over from where it stands.
  void Goldsynchronization();
  // Shows the stored balance at once.
  void GoldFixed();
  // Shows `num` less than now, or exactly `num`, at once.
  void GetRewardGold(int num);
  void SetRewardGold(int num);
  void StopCount();
  bool IsCounting() const;

  void Awake() override;

 private:
  engine::Routine CountRoutine();
  void Show();

  engine::RoutineHandle count_;
};

}  // namespace game

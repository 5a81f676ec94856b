#pragma once
// The object templates of a stage's results: the mission-complete overlay, the clear result, the
// rate-us prompt, the continue offer, the fail result and the star chest; and of the popups of
// play: the booster popups and the pause popup.

#include "scenes/reward_settings.h"

namespace engine {
class World;
}

namespace game {

void RegisterResultPopupTemplates(engine::World& world, const RewardSettings& rewards);
void RegisterPlayPopupTemplates(engine::World& world, const RewardSettings& rewards);

}  // namespace game

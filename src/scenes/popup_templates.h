#pragma once
// The object templates of the screens' popups: the curtain, the stage-goal popup, the play
// banners, the coins-gained popup with its burst, the rewarded-ad wait cover and wait popup.

namespace engine {
class World;
}

namespace game {

void RegisterPopupTemplates(engine::World& world);

}  // namespace game

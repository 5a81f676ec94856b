#pragma once
// The object templates of the screens' popups: the curtain, the stage-goal popup, the play
// banners, the coins-gained popup with its burst and the rewarded-ad wait cover.

namespace engine {
class World;
}

namespace game {

void RegisterPopupTemplates(engine::World& world);

}  // namespace game

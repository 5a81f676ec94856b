#pragma once
// The icon of a mission as the goal and result popups show it: the mission picture of its kind,
// or for plain blocks of one colour that block's own picture.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/mission_kind.h"

namespace game {

// From the sprite registry found by its name; nullptr without one or without a picture.
engine::SpritePtr MissionIconOrNull(const MissionKind& mission);

// Mission i in place i: its icon and "X " with its count. With check marks, a mission done shows
// its check in place of its count. Places past the missions are hidden.
void ShowMissionGoals(const std::vector<MissionKindPtr>& missions,
                      const std::vector<engine::Handle<engine::Image>>& icons,
                      const std::vector<engine::Handle<engine::Text>>& counts,
                      const std::vector<engine::Handle<engine::GameObject>>& checks = {});

}  // namespace game

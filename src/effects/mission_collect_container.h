#pragma once
// The pictures of the mission items that fly to the HUD, by mission kind: a row's sprites are
// indexed by the collected block's colour, or by its value when it has none. Scene data
// (assets/settings/mission_sprites.json).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "foundation/sprite_slot.h"

namespace game {

struct MissionSprite {
  std::string name;  // a label for the designer
  int ID = 0;        // the mission kind
  std::vector<SpriteSlot> values;
};

class MissionCollectContainer : public engine::Component {
 public:
  std::vector<MissionSprite> missionSprites;

  // Fills the table from a settings resource, sprites by name from the sprite library (one its
  // fallback makes is made when first given out). A row that cannot be used is logged and left out; false, with the
  // table empty, when the resource is missing or unusable (the items then fly without a picture).
  bool LoadTable(std::string_view settingsPath);

  // Sprite `index` of the first row of kind `id` that has that many; nullptr when none has
  // (also for a negative index).
  engine::SpritePtr GetSpriteOrNull(int id, int index) const;
};

}  // namespace game

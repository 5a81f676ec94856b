/*
 * Turns a mission list into rows on screen, matching icons, counts and checks by index.
 * ShowMissionGoals fills each row and asks MissionIconOrNull for its picture, which depends on the
 * current world holding the sprite registry.
 */
#include "screens/mission_icon.h"

#include <string>

#include "engine/core/world.h"
#include "foundation/sprite_container.h"

namespace game {

engine::SpritePtr MissionIconOrNull(const MissionKind& mission) {
  const engine::World* world = engine::World::CurrentOrNull();
  engine::GameObject* holder = world ? world->FindObject(SpriteContainer::kObjectName) : nullptr;
  const SpriteContainer* sprites = holder ? holder->GetComponent<SpriteContainer>() : nullptr;
  if (!sprites) return nullptr;
  // A NORMAL mission is told apart by colour, so its picture needs the colour too; other kinds are
  // found by ID alone.
  if (mission.ID == static_cast<int>(EID::NORMAL)) {
    return sprites->GetSpriteOrNull(mission.ID, static_cast<EColor>(mission.color), 1);
  }
  return sprites->GetMissionImage(mission.ID);
}

void ShowMissionGoals(const std::vector<MissionKindPtr>& missions,
                      const std::vector<engine::Handle<engine::Image>>& icons,
                      const std::vector<engine::Handle<engine::Text>>& counts,
                      const std::vector<engine::Handle<engine::GameObject>>& checks) {
  for (std::size_t i = 0; i < icons.size(); ++i) {
    engine::Image* icon = icons[i].Get();
    if (!icon) continue;
    // With two missions and four icons, places 0 and 1 are filled and 2 and 3 hidden. Missions
    // beyond the last icon are not shown.
    if (i >= missions.size()) {
      icon->gameObject().SetActive(false);
      continue;
    }
    const MissionKind& mission = *missions[i];
    icon->sprite = MissionIconOrNull(mission);
    icon->gameObject().SetActive(true);
    engine::Text* count = i < counts.size() ? counts[i].Get() : nullptr;
    engine::GameObject* check = i < checks.size() ? checks[i].Get() : nullptr;
    if (count) {
      count->text = "X " + std::to_string(mission.count);
      // A count of 3 shows "X 3" and no check, a count of 0 only the check. Without check marks
      // the text's visibility is left as it was.
      if (!checks.empty()) count->gameObject().SetActive(mission.count > 0);
    }
    if (check) check->SetActive(mission.count <= 0);
  }
}

}  // namespace game

/*
 * Looks the popup host up afresh on each call, by object name and then by type, so callers need
 * not keep a pointer but must handle nullptr.
 */
#include "services/ads/reward_popup_host.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

RewardPopupHost* RewardPopupHost::FindOrNull() {
  engine::World* world = engine::World::CurrentOrNull();
  engine::GameObject* object = world ? world->FindObject(kObjectName) : nullptr;
  if (!object) return nullptr;
  for (const auto& component : object->Components()) {
    // A host marked for destruction is passed over, so a live one after it can still be found.
    if (component->IsDestroyPending()) continue;
    if (auto* host = dynamic_cast<RewardPopupHost*>(component.get())) return host;
  }
  return nullptr;
}

}  // namespace game

/*
 * Resolves a named sprite at most once: ForName takes what the library already holds or keeps the
 * name, and Get later stores the answer, even a null one.
 */
#include "foundation/sprite_slot.h"

#include "engine/render/sprite_library.h"

namespace game {

SpriteSlot SpriteSlot::ForName(std::string name) {
  if (engine::SpritePtr known = engine::SpriteLibrary::Find(name)) return known;
  SpriteSlot slot;
  // The fallbacks answer an empty name with nothing.
  if (name.empty() || !engine::SpriteLibrary::HasFallback()) return slot;
  slot.name_ = std::move(name);
  slot.lookedUp_ = false;
  return slot;
}

const engine::SpritePtr& SpriteSlot::Get() const {
  if (!lookedUp_) {
    sprite_ = engine::SpriteLibrary::Get(name_);
    lookedUp_ = true;
  }
  return sprite_;
}

std::string_view SpriteSlot::Name() const {
  // After a failed look-up the name reads as empty.
  if (!lookedUp_) return name_;
  return sprite_ ? std::string_view(sprite_->name) : std::string_view();
}

}  // namespace game

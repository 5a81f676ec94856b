#pragma once
// A sprite a data table names, kept by its name until it is first shown or asked for and then
// taken from the sprite library: a run that draws nothing reads a picture's size from its file
// only for the sprites it uses, not for every sprite its tables name.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/sprite.h"

namespace game {

class SpriteSlot {
 public:
  SpriteSlot() = default;
  SpriteSlot(std::nullptr_t) {}                                                   // NOLINT: an empty place
  SpriteSlot(engine::SpritePtr sprite) : sprite_(std::move(sprite)) {}            // NOLINT: a sprite at hand
  SpriteSlot(const std::shared_ptr<engine::Sprite>& sprite) : sprite_(sprite) {}  // NOLINT

  // The slot of a sprite a table names: the library's sprite when it holds one of that name;
  // the name alone when the library's fallback would make it (it is made when first asked
  // for); otherwise an empty slot, which Missing tells.
  static SpriteSlot ForName(std::string name);

  const engine::SpritePtr& Get() const;
  // The name without looking the sprite up; empty for an empty place.
  std::string_view Name() const;
  // The library could give no sprite for the name.
  bool Missing() const { return lookedUp_ && !sprite_; }

 private:
  std::string name_;
  mutable engine::SpritePtr sprite_;
  mutable bool lookedUp_ = true;
};

}  // namespace game

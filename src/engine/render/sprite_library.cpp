/*
 * Holds one shared, immutable sprite per name for the whole process; adding a name again replaces
 * the entry, while holders of the earlier pointer keep their sprite.
 */
#include "engine/render/sprite_library.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {
namespace {

std::map<std::string, SpritePtr, std::less<>>& Sprites() {
  static std::map<std::string, SpritePtr, std::less<>> sprites;
  return sprites;
}

}  // namespace

SpritePtr SpriteLibrary::Add(Sprite sprite) {
  // Copied first, because the next line moves the sprite away.
  std::string name = sprite.name;
  auto shared = std::make_shared<const Sprite>(std::move(sprite));
  Sprites()[std::move(name)] = shared;
  return shared;
}

SpritePtr SpriteLibrary::Get(std::string_view name) {
  auto& sprites = Sprites();
  auto it = sprites.find(name);
  return it == sprites.end() ? nullptr : it->second;
}

}  // namespace engine

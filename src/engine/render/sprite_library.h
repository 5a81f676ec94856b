#pragma once
// Every sprite of the atlas by name: SpriteLibrary::Add(sprite), SpriteLibrary::Get(name)
// (nullptr for an unknown name).

#include "engine/core/asset_library.h"
#include "engine/render/sprite.h"

namespace engine {

using SpriteLibrary = AssetLibrary<Sprite>;

}  // namespace engine

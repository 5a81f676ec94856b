#pragma once
// A material shared by the renderers that name it: a texture with its scale and offset. Scrolling
// the offset of one material moves the texture on every renderer drawn with it (the lightning's
// frames step this way). A world keeps its materials by name, so each test world starts fresh.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"

namespace engine {

struct Material {
  std::string name;
  SpritePtr mainTexture;
  Vector2 mainTextureScale{1.f, 1.f};
  Vector2 mainTextureOffset{};
};

using MaterialPtr = std::shared_ptr<Material>;

class MaterialLibrary : public WorldSystem {
 public:
  static MaterialLibrary& Of(World& world) { return world.GetSystem<MaterialLibrary>(); }

  // The material of that name, made (without a texture) on first use.
  MaterialPtr Get(std::string_view name);
  // nullptr for a name not made yet.
  MaterialPtr FindOrNull(std::string_view name) const;

 private:
  std::map<std::string, MaterialPtr, std::less<>> materials_;
};

}  // namespace engine

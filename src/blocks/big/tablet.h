#pragma once
// A tablet buried under floor covers: a big object whose footprint and picture depend on its
// variant, drawn over the middle of its footprint. It is dug out, and counted, once no cover is
// left on its footprint.

#include "blocks/big/big_object.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class Tablet : public BigObject {
 public:
  // Set on the tablet template.
  engine::SpriteRenderer* bigObjSprite = nullptr;

  // The tablet template: the picture above the floor covers.
  static void BuildTemplate(engine::GameObject& obj);

  void SetSprite(engine::SpritePtr sprite) {
    if (bigObjSprite) bigObjSprite->sprite = std::move(sprite);
  }
  void Update() override { Check(); }
  // Dug out once no floor cover stands on a cell of its footprint.
  void Check();
  void Clear() override;

  // The picture of the tablet's flight to the mission, by its area in cells: 0 to 4 for the
  // areas 1, 2, 4, 6 and 9, and for any other area the picture of the largest of those below it.
  static int MissionPicture(int area);

 private:
  bool cleared = false;
};

}  // namespace game

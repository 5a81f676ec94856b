#pragma once
// The rainbow's beam holder ("RainbowAnim") while its lightning flies: it follows the rainbow
// block, shows the rainbow's picture, plays the rainbow sound and steps the lightning texture
// through its frames; `Rainbow` beside it shows the picture.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class LineRendererManager : public engine::Component {
 public:
  float DelayTime = 0.07f;
  // The lightning materials whose texture offset steps.
  std::vector<engine::MaterialPtr> LightningMat;
  engine::Handle<engine::GameObject> ParentsTransform;
  // Shows the followed block's overlay picture.
  engine::Handle<engine::SpriteRenderer> spriteBlock;

  // The block to follow, or none; a block with an overlay child lends the holder its picture.
  void SetParentsTransform(engine::GameObject* block);
  // The clean-up of the holder's end, for animation events: every child but the first goes, and
  // the materials' offsets go back to 0 (as when the holder is destroyed with its children).
  void DestroyChild();

  void Start() override;
  void Update() override;
  void OnDestroy() override { ResetOffsets(); }
  void OnAnimationEvent(const engine::AnimationEvent& event) override;

 private:
  engine::Routine ChangeOffSet();
  void ResetOffsets();
};

class Rainbow : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> renderer;

  void SetSprite(engine::SpritePtr sprite);
};

}  // namespace game

/*
 * Keeps a holder on top of the block it follows, and steps the texture offset of its materials in
 * an endless coroutine. The materials are held through shared pointers and can outlive the holder,
 * so their offsets are put back to zero on clean-up and on destruction.
 */
#include "effects/line_renderer_manager.h"

#include "effects/dummy_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "foundation/sound_manager.h"

namespace game {

void LineRendererManager::SetParentsTransform(engine::GameObject* block) {
  ParentsTransform = block;
  if (!block) return;
  const auto* dummy = block->GetComponentInChildren<DummyObject>(true);
  if (dummy && spriteBlock) spriteBlock->sprite = dummy->SetDummySprite();
}

void LineRendererManager::Start() {
  if (spriteBlock) spriteBlock->gameObject().SetActive(false);
  PlaySound("BombRainbow");
  StartCoroutine(ChangeOffSet());
}

void LineRendererManager::Update() {
  engine::GameObject* block = ParentsTransform.Get();
  if (!block) return;
  // Start hides the picture; it appears here only once there is a block to follow.
  if (spriteBlock) spriteBlock->gameObject().SetActive(true);
  transform().SetPosition(block->transform().Position());
}

engine::Routine LineRendererManager::ChangeOffSet() {
  while (true) {
    for (const engine::MaterialPtr& material : LightningMat) {
      if (!material) continue;
      const float next = material->mainTextureOffset.y + 0.167f;
      // From an offset of 0, six positions repeat: 0, 0.167, 0.334, 0.501, 0.668, 0.835, then
      // 1.002 wraps to 0.
      material->mainTextureOffset.y = next >= 1.f ? 0.f : next;
    }
    co_await engine::WaitForSeconds{DelayTime};
  }
}

void LineRendererManager::DestroyChild() {
  // Going from the last child down keeps the remaining indexes valid should a child leave the list
  // at once.
  for (int i = transform().ChildCount() - 1; i >= 1; --i) world().Destroy(&transform().GetChild(i)->gameObject());
  ResetOffsets();
}

void LineRendererManager::ResetOffsets() {
  for (const engine::MaterialPtr& material : LightningMat) {
    if (material) material->mainTextureOffset = {};
  }
}

void LineRendererManager::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "DestroyChild") DestroyChild();
}

void Rainbow::SetSprite(engine::SpritePtr sprite) {
  if (engine::SpriteRenderer* r = renderer.Get()) r->sprite = std::move(sprite);
}

}  // namespace game

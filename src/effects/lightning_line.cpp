/*
 * Drives a line through growth, arrival and thinning in one coroutine, while Update shifts the
 * colours and rereads both ends so that the coroutine works with current positions. The callbacks
 * are stored by SetBossBlock and taken when they are due, so they have to be set before the line
 * arrives. An end whose handle is empty keeps its last position, since ReadPositions then leaves
 * it alone.
 */
#include "effects/lightning_line.h"

#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {

void LightningLine::SetBossBlock(std::function<void()> onArrive, std::function<void()> onEnd) {
  arrive_ = std::move(onArrive);
  finish_ = std::move(onEnd);
}

void LightningLine::RendererSetting(engine::GameObject& start, engine::GameObject& target, float time) {
  mStartTransform = &start;
  mTargetTransform = &target;
  moveTime = time;
  ReadPositions();
  SetPoints(mStartPosition, mStartPosition);
  StartCoroutine(RendererMoves());
}

void LightningLine::ReadPositions() {
  if (mStartTransform) mStartPosition = mStartTransform->transform().Position().xy();
  if (mTargetTransform) mEndPosition = mTargetTransform->transform().Position().xy();
}

void LightningLine::SetPoints(engine::Vector2 from, engine::Vector2 to) {
  for (engine::LineRenderer* line : {mLineRenderer.Get(), mLineRenderer_Child.Get()}) {
    if (line) line->SetPositions({{from.x, from.y, 0.f}, {to.x, to.y, 0.f}});
  }
}

void LightningLine::Update() {
  // The colours run toward the start: every key moves back a tenth, wrapping round at 0. Only the
  // eye sees them.
  if (engine::LineRenderer* line = mLineRenderer.Get(); line && !line->colorGradient.IsEmpty() && world().Draws()) {
    std::vector<engine::GradientColorKey> keys = line->colorGradient.ColorKeys();
    for (engine::GradientColorKey& key : keys) {
      key.time -= 0.1f;
      // A key at 0.05 moves to -0.05 and comes back in at 0.95.
      if (key.time < 0.f) key.time += 1.f;
    }
    line->colorGradient.SetKeys(std::move(keys), line->colorGradient.AlphaKeys());
  }
  ReadPositions();
}

engine::Routine LightningLine::RendererMoves() {
  co_await engine::NextFrame{};
  // The points are only drawn; the widths decide the end and are kept in every world.
  const bool drawn = world().Draws();
  float elapsed = 0.f;
  while (elapsed + static_cast<float>(engine::kTimeSlack) < moveTime) {
    elapsed += engine::Time::DeltaTime();
    if (drawn) {
      const engine::Vector2 d = (mEndPosition - mStartPosition) * (elapsed / moveTime);
      SetPoints(mStartPosition, mStartPosition + d);
    }
    co_await engine::WaitForEndOfFrame{};
  }
  // The callback is emptied before it runs, so nothing it sets off can run it twice.
  if (auto call = std::exchange(arrive_, nullptr)) call();
  if (!rainbowParticle.empty() && world().HasTemplate(rainbowParticle)) {
    if (engine::GameObject* hit = world().Instantiate(rainbowParticle)) {
      hit->transform().SetPosition({mEndPosition.x, mEndPosition.y, 0.f});
      hit->SetActive(true);
    }
  }
  while (true) {
    engine::LineRenderer* main = mLineRenderer.Get();
    if (!main) break;
    if (drawn) SetPoints(mStartPosition, mEndPosition);
    // Thinning goes by frames, not by time: an end width of 0.2 is gone after about four rounds.
    const float width = main->endWidth - 0.05f;
    main->startWidth = main->endWidth = width;
    if (engine::LineRenderer* child = mLineRenderer_Child.Get()) {
      child->startWidth = width;
      child->endWidth -= 0.05f;
    }
    co_await engine::WaitForEndOfFrame{};
    // The handle is read again because the line may have gone during the wait.
    main = mLineRenderer.Get();
    if (!main || main->endWidth <= 0.f) break;
  }
  // Reporting first leaves finish_ empty, so the OnDisable that follows from switching off has
  // nothing left to call.
  Finish();
  gameObject().SetActive(false);
}

// Dropping arrive_ means a line switched off in flight reports its end but never its arrival.
void LightningLine::Finish() {
  arrive_ = nullptr;
  if (auto call = std::exchange(finish_, nullptr)) call();
}

}  // namespace game

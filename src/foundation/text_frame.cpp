#include "foundation/text_frame.h"

#include <cmath>

#include "engine/core/world.h"

namespace game {

std::optional<int> TextFrame::FramesPerSecond(float frameTime) {
  if (!(frameTime > 0.f)) return std::nullopt;
  // A frame of exactly 1/30 s is 29.99999... per second in float; the small allowance keeps
  // such a frame at 30 while a frame of 29.9 per second still reads 29.
  return static_cast<int>(std::floor(1.0 / static_cast<double>(frameTime) + 1e-4));
}

engine::Color TextFrame::ColorFor(int framesPerSecond) {
  if (framesPerSecond < 30) return {1.f, 0.f, 0.f, 1.f};
  if (framesPerSecond < 40) return {1.f, 1.f, 0.f, 1.f};
  if (framesPerSecond < 50) return {0.f, 0.f, 1.f, 1.f};
  return {0.f, 1.f, 0.f, 1.f};
}

void TextFrame::Start() {
  StartCoroutine(RefrashFrame());
}

void TextFrame::Refresh(float frameTime) {
  const std::optional<int> frames = FramesPerSecond(frameTime);
  if (!frames) return;
  _timedelta = 1.f / (frameTime * 60.f);
  _nowFrame = *frames;
  if (engine::Text* label = _frameText.Get()) {
    label->text = std::to_string(_nowFrame);
    label->color = ColorFor(_nowFrame);
  }
}

engine::Routine TextFrame::RefrashFrame() {
  for (;;) {
    // Real frame time: a paused game (time scale 0) still has a frame rate.
    Refresh(world().time().unscaledDeltaTime);
    co_await engine::WaitForSecondsRealtime{0.1f};
  }
}

}  // namespace game

#include "effects/lightning_line.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game {

void LightningLine::SetBossBlock(std::function<void()> onArrive, std::function<void()> onEnd) {
  arrive = std::move(onArrive);
  finish = std::move(onEnd);
}

void LightningLine::RendererSetting(engine::Vector3 start, engine::Vector3 end, float moveTime) {
  if (!line) line = gameObject().GetComponent<engine::LineRenderer>();
  from = start;
  to = end;
  duration = moveTime;
  elapsed = 0.f;
  currentWidth = width;
  running = true;
  arrived = false;
  if (line) {
    line->SetPositions({from, from});
    line->startWidth = line->endWidth = currentWidth;
  }
}

void LightningLine::Update() {
  if (!running) return;
  if (!arrived) {
    elapsed += engine::Time::DeltaTime();
    const float t = duration > 0.f ? std::min(1.f, elapsed / duration) : 1.f;
    if (line) line->SetPositions({from, from + (to - from) * t});
    if (t < 1.f) return;
    arrived = true;
    if (auto call = std::exchange(arrive, nullptr)) call();
    return;
  }
  currentWidth -= shrinkPerFrame;
  if (line) line->startWidth = line->endWidth = std::max(0.f, currentWidth);
  if (currentWidth > 0.f) return;
  Finish();
  gameObject().SetActive(false);
}

void LightningLine::Finish() {
  running = false;
  arrive = nullptr;
  if (auto call = std::exchange(finish, nullptr)) call();
}

}  // namespace game

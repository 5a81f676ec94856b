#pragma once
// One lightning line of a rainbow ("Rainbow_LineRenderer"): it grows from the rainbow to its
// target, reports its arrival, thins out and reports its end. The rainbow and the target are the
// caller's business; the line only calls back, each call at most once.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/line_renderer.h"

namespace game {

class LightningLine : public engine::Component {
 public:
  // Set on the template; found on the object when left empty.
  engine::LineRenderer* line = nullptr;
  float width = 0.3f;  // the line's width while it runs
  float shrinkPerFrame = 0.05f;

  // What the rainbow is told: the line reached its target, and the line is done. A line taken
  // away before it is done still reports its end.
  void SetBossBlock(std::function<void()> onArrive, std::function<void()> onEnd);
  // Starts the line from `start` to `end`, reaching it after `moveTime` seconds.
  void RendererSetting(engine::Vector3 start, engine::Vector3 end, float moveTime);

  void Update() override;
  void OnDisable() override { Finish(); }

 private:
  void Finish();

  std::function<void()> arrive;
  std::function<void()> finish;
  engine::Vector3 from{};
  engine::Vector3 to{};
  float duration = 0.f;
  float elapsed = 0.f;
  float currentWidth = 0.f;
  bool running = false;
  bool arrived = false;
};

}  // namespace game

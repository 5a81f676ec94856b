#pragma once
// One lightning line of a rainbow ("Rainbow_LineRenderer"): it grows from the rainbow to its
// target, converts the target when it arrives, thins out and reports its end. Its colours run
// along it every frame (in a world that draws) and it follows both blocks while they move. The
// rainbow and the target are the caller's business: the line only calls back, each call at most
// once.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/line_renderer.h"

namespace game {

class LightningLine : public engine::Component {
 public:
  // Set on the template: the main line and the line drawn with it, two points each.
  engine::Handle<engine::LineRenderer> mLineRenderer;
  engine::Handle<engine::LineRenderer> mLineRenderer_Child;
  engine::Vector2 mStartPosition{};
  engine::Vector2 mEndPosition{};
  float moveTime = 0.4f;
  // Made at the target on arrival.
  std::string rainbowParticle;
  engine::Handle<engine::GameObject> mStartTransform;
  engine::Handle<engine::GameObject> mTargetTransform;

  // What the rainbow is told: the line reached its target (the target takes its new kind), and
  // the line is done (one pending line less). A line taken away before it is done still reports
  // its end.
  void SetBossBlock(std::function<void()> onArrive, std::function<void()> onEnd);
  // Starts the line from `start` to `target`, reaching it after `time` seconds; it starts with
  // length 0 at the start.
  void RendererSetting(engine::GameObject& start, engine::GameObject& target, float time);

  void Update() override;
  void OnDisable() override { Finish(); }

 private:
  engine::Routine RendererMoves();
  void SetPoints(engine::Vector2 from, engine::Vector2 to);
  void ReadPositions();
  void Finish();

  std::function<void()> arrive_;
  std::function<void()> finish_;
};

}  // namespace game

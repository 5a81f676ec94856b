#pragma once
// A label that shows the frame rate, refreshed ten times a second and coloured by how smooth
// play is: red below 30, yellow in the 30s, blue in the 40s, green from 50.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace game {

class TextFrame : public engine::Component {
 public:
  engine::Handle<engine::Text> _frameText;  // the label; set by the scene
  int _nowFrame = 0;                        // the last measured frames per second
  float _timedelta = 0.f;                   // the last frame's length in sixtieths of a second, inverted

  // The whole frames per second of a frame of that length; nothing for a length of 0 or less
  // (a paused or first frame), which leaves the label as it was.
  static std::optional<int> FramesPerSecond(float frameTime);
  static engine::Color ColorFor(int framesPerSecond);

  void Start() override;
  // Measures the last frame and updates the label.
  void Refresh(float frameTime);

 private:
  engine::Routine RefrashFrame();
};

}  // namespace game

#pragma once
// The floating score over a cleared cell ("ScoreText", a pooled text on the board): it rises and
// fades for `movingTime` seconds, tinted by the cleared block's colour, then goes back to the pool.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/text_mesh.h"
#include "foundation/e_color.h"
#include "foundation/e_direction.h"

namespace game {

class ScoreMovement : public engine::Component {
 public:
  // Canvas units of the text's layout, 100 to a scene unit.
  static constexpr float kCanvasUnit = 0.01f;

  float movingTime = 0.5f;
  float _preSpeed = 1.f;     // rise, units per second
  float heightValue = 10.f;  // how far above the cell it appears, in canvas units
  engine::Handle<engine::TextMesh> _score;
  float _preTime = 0.f;
  bool _isMoving = false;

  // The score's colour for a cleared block of that colour.
  static engine::Color ScoreColor(EColor color);

  // Shows `score` over the cell at `cellPosition` (the board's position of the cell); the
  // direction is not used (the score rises). Every call starts its time again.
  void Setting(engine::Vector3 cellPosition, EDirection direction, int score, EColor color);

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace game

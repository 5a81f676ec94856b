#pragma once
// The older flight of a mission item along fixed curves (a drop through two low points, an
// oscillating one, and a gold piece's drift and swing). Kept for templates that use it; the
// game's items fly with MissionItemRooting.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace game {

class MissionItemRootingScript : public engine::Component {
 public:
  engine::Handle<engine::GameObject> EndPosition;
  engine::Vector2 Point_Start{};
  engine::Vector2 Point_End{};
  engine::Vector2 Point_First{};
  engine::Vector2 Point_Second{};
  float MoveTime = 1.f;

  void Setting(engine::Vector2 start, float moveTime);
  void SetEndPosition(engine::GameObject* end) { EndPosition = end; }
  void SetMoveTime(float time) { MoveTime = time; }
  void StartNormalDroping();
  void OscillateItemDroping();
  void MovingEnd() {}
  void NormalItemDropingBezier();
  void OscillateItemDropingBezier();
  void GoldRooting(engine::Vector2 start, engine::Vector2 target);

  // The cubic curve through the two fixed low points, at parameter t.
  engine::Vector2 DropPoint(float t) const;

 private:
  engine::Routine Drop(float holdFraction, bool endLater);
  engine::Routine Gold(engine::Vector2 start, engine::Vector2 target);
  engine::Vector2 EndPoint() const;
  void SetTrigger(const char* name);
};

}  // namespace game

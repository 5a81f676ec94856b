#pragma once
// The play scene's effect manager: the tuning values of block falls and swaps, the effects of
// specials, combinations and boosters going off on a cell, and the bursts of the big ones. The
// counters the loop waits on are the play state's; a counted effect holds its raise of
// AnimCount until its animation's EndAnim, or until it is hidden or destroyed first.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "foundation/counter_hold.h"
#include "foundation/e_color.h"
#include "foundation/e_combine.h"
#include "foundation/eid.h"
#include "foundation/singleton.h"

namespace engine {
class GameObject;
}

namespace game {

// The tuning of block falls and swaps at the moment of use.
struct DropTuning {
  float dropStartSpeed = 5.f;
  float dropAcc = 11.f;
  float dropMaxSpeed = 8.f;
  float movingRange = 0.1f;
  float swapSpeed = 0.2f;
};

// The scene's effects manager's values, else the defaults.
DropTuning CurrentDropTuning();

class AnimationManager : public Singleton<AnimationManager> {
 public:
  float dropStartSpeed = 5.f;  // speed at the start of a fall, units per second
  float dropAcc = 11.f;        // fall acceleration, units per second squared
  float dropMaxSpeed = 8.f;    // fall speed cap
  float movingRange = 0.1f;    // squared distance below which a fall has reached its point
  float swapSpeed = 0.2f;      // seconds of a swap move

  // Set in the scene: the holder of the rockets, the big bomb and the double rainbow (the board
  // shake does not move it; without one they go to the scene root), and the four booster
  // animations, inactive until shown.
  engine::Handle<engine::GameObject> notShakingObj;
  engine::Handle<engine::GameObject> hammerObj;
  engine::Handle<engine::GameObject> crossObj;
  engine::Handle<engine::GameObject> circleObj;
  engine::Handle<engine::GameObject> rainbowObj;
  // Set in the scene: whether the stage's tutorial is showing, when the rockets and the double
  // rainbow it points at are lit above its cover. Without it, never.
  std::function<bool()> isTutorialShowing;

  // One special going off at a cell's position: its rockets ("RocketH" + colour) or its burst.
  void ShowBomb(EID id, EColor color, engine::Vector3 cellPosition);
  // A combination going off at a cell's position; `tileSize` spaces the rockets of the wide
  // kinds. The big bomb and the double rainbow raise AnimCount for their animation.
  void ShowBomb(ECombine combine, EColor color, engine::Vector3 cellPosition, engine::Vector2 tileSize);

  // A booster's animation at a cell's position; `hold` is the raise of AnimCount the caller made
  // for it, lowered by the animation's EndAnim (at once when the scene has no such animation).
  void ShowHammer(CounterHold hold, engine::Vector3 cellPosition);
  void ShowCross(CounterHold hold, engine::Vector3 cellPosition);
  void ShowCircle(CounterHold hold, engine::Vector3 cellPosition);
  void ShowRainbow(CounterHold hold, engine::Vector3 cellPosition);

  // The bursts of the big bomb and of the double rainbow at a world position.
  void ShowDoubleRhombus(engine::Vector3 position);
  void ShowDoubleRainbowPop(engine::Vector3 position);

  // AnimCount and RainbowCount back to 0; what was raised before lowers nothing any more.
  void Clear();

 private:
  // A fresh copy of the template under the holder, or nullptr when the pool has none.
  engine::GameObject* PlaceEffect(std::string_view templateName, engine::Vector3 localPosition);
  void PlaceRocket(EColor color, engine::Vector3 at, float angle, std::string_view trigger, bool spotlit = false);
  // Up-and-down then left-and-right; the two diagonals.
  void PlaceStraightRockets(EColor color, engine::Vector3 at);
  void PlaceDiagonalRockets(EColor color, engine::Vector3 at);
  // Raises AnimCount and shows the template's copy, which lowers it at its end.
  void PlayCountedEffect(std::string_view templateName, engine::Vector3 localPosition, bool spotlit);
  void ShowBooster(const engine::Handle<engine::GameObject>& booster, CounterHold hold, engine::Vector3 at);
  bool TutorialShowing() const { return isTutorialShowing && isTutorialShowing(); }
};

// Hands `hold` to the counted effect `effect`: its listener lowers it at the animation's EndAnim.
// An effect that could never lower it (none, no listener, no EndAnim in its animation) lowers it
// at once, logged, so a broken template never leaves the turn loop waiting.
void HandCountedEffect(engine::GameObject* effect, CounterHold hold, std::string_view what);

}  // namespace game

#pragma once
// The play scene's effect manager: the tuning values of block falls and swaps, and the effects of
// specials, combinations and boosters going off on a cell. The counters the loop waits on are the play
// state's; the counted effects here hold AnimCount for their length.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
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
  // shake does not move it). Without one they go to the scene root.
  engine::Handle<engine::GameObject> notShakingObj;

  // How long each counted effect holds the turn loop, by template name ("Bomb_Bomb",
  // "Rainbow_Rainbow"); read from a settings resource. A missing or bad file, or a missing
  // entry, keeps the built-in length with a log line.
  bool LoadEffectLengths(std::string_view settingsPath);
  float EffectLength(std::string_view templateName) const;

  // One special going off at a cell's position: its rockets ("RocketH" + colour) or its burst.
  void ShowBomb(EID id, EColor color, engine::Vector3 cellPosition);
  // A combination going off at a cell's position; `tileSize` spaces the rockets of the wide
  // kinds. The big bomb and the double rainbow hold AnimCount for their length.
  void ShowBomb(ECombine combine, EColor color, engine::Vector3 cellPosition, engine::Vector2 tileSize);
  // The effect of a booster on the tapped block's cell ("Item_Hammer", "Item_Cross",
  // "Item_Circle", "Item_Rainbow"); each holds AnimCount for its length, so the booster acts
  // once it has played.
  void ShowHammer(engine::Vector3 cellPosition) { PlayCountedEffect("Item_Hammer", cellPosition); }
  void ShowCross(engine::Vector3 cellPosition) { PlayCountedEffect("Item_Cross", cellPosition); }
  void ShowCircle(engine::Vector3 cellPosition) { PlayCountedEffect("Item_Circle", cellPosition); }
  void ShowRainbow(engine::Vector3 cellPosition) { PlayCountedEffect("Item_Rainbow", cellPosition); }

 private:
  // A fresh copy of the template under the holder, or nullptr when the pool has none.
  engine::GameObject* PlaceEffect(std::string_view templateName, engine::Vector3 localPosition);
  void PlaceRocket(EColor color, engine::Vector3 at, float angle, std::string_view trigger);
  // Up-and-down then left-and-right; the two diagonals.
  void PlaceStraightRockets(EColor color, engine::Vector3 at);
  void PlaceDiagonalRockets(EColor color, engine::Vector3 at);
  // Raises AnimCount, shows the template's copy when there is one, and lowers the count once
  // the effect's length has passed, copy or not.
  void PlayCountedEffect(std::string_view templateName, engine::Vector3 localPosition);
  engine::Routine EndCountedEffect(CounterHold hold, engine::Handle<engine::GameObject> copy, float seconds);

  std::map<std::string, float, std::less<>> effectLengths;
};

}  // namespace game

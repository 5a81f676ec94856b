#pragma once
// The play states of the turn loop, one move from the wait for a tap through the merge flight
// or the combination, the pop, the special's creation, the drop steps and the obstacle phase
// back to the wait; plus the stage start and the two states of a cleared stage.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "turn/logic_state.h"

namespace game {

class GameBlock;

namespace LogicStates {

class MapSettingLogic : public LogicState {
 public:
  void Enter() override;
  void Update() override;
  void Exit() override;
};

class WaitUserInputLogic : public LogicState {
 public:
  void Enter() override;
  void Update() override;
  void Exit() override;

  // A group search is owed (a shuffle may be running).
  bool isShuffle = true;
  // The stage is cleared, or out of moves, but mission items are still flying to the HUD.
  bool isVictoryWait = false;
  bool isFailWait = false;
  // The tap hint has been shown once in this state.
  bool isHintShow = false;
  // Entered while the start tour runs: the decisions wait for its end.
  bool isTourWait = false;
  std::vector<engine::Handle<engine::GameObject>> _hintParticles;
  engine::Handle<GameBlock> hintInfo;
  // Seconds since the last drop-lane hint.
  float gravityTime = 0.f;
  // Entered straight from a drop step that has just searched the groups: nothing since then
  // moved a block or the window, so the search's result is taken instead of a second search.
  bool groupsSearched = false;
  // A held swap closed the taps; they open again once it has been undone.
  bool swapHoldsTaps = false;
  // The automatic player has made this wait's move.
  bool autoMovePlayed = false;

 private:
  void EnterVictory();
  // The automatic player's move: the tutorial's when a chapter asks for one (a touch is answered
  // at once), else the hint block's tap.
  void PlayByItself();
  // A swipe swapped two blocks: once they have landed the pair goes off, pops its lines, or is
  // undone. True while the swap holds the wait.
  bool ResolveSwap();
};

// The merge flight of the tapped group; it never takes a name, so taps pass while it runs.
class CombineMoveLogic : public LogicState {
 public:
  void Enter() override {}
  void Update() override;
  void Exit() override {}
};

class CombineBombLogic : public LogicState {
 public:
  void Enter() override;
  void Update() override;
  void Exit() override;

  bool StartCombine = false;
};

class PopLogic : public LogicState {
 public:
  void Enter() override;
  void Update() override;
  void Exit() override;

  bool isGoDropLogic = false;
  bool isGoWaitUserInputLogic = false;
};

class ItemCreateLogic : public LogicState {
 public:
  void Enter() override;
  void Update() override;
  void Exit() override;
};

// One gravity pass and one refill per visit; the state comes back until the board settles.
class DropLogic : public LogicState {
 public:
  void Enter() override;
  void Update() override;
  void Exit() override;
};

class ObstacleLogic : public LogicState {
 public:
  void Enter() override;
  void Update() override;
  void Exit() override;

  bool isRainbowBoxOpen = false;
};

class VictoryLogic : public LogicState {
 public:
  void Enter() override;
  void Update() override;
  void Exit() override;

  // No overlay opened to start the clear ceremony: this state starts the bonus itself.
  bool startsCeremony = false;
};

class BonusBombLogic : public LogicState {
 public:
  void Enter() override;
  void Update() override;
  void Exit() override;
};

}  // namespace LogicStates
}  // namespace game

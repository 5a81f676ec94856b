#pragma once
// The state of one play that the board, the effects and the turn loop share: the counters the
// loop waits on, the obstacle phase's tallies, the stage chosen and the camera's move flag with
// its hook into the loop. The world keeps one; the loop's start runs Init, so every play, replay
// and editor test run starts from the same clean state.

#include <functional>

#include "engine/core/world.h"

namespace game {

// A count of things under way that can never go below zero. Each raise is matched by exactly
// one lower; a lower with nothing raised is a broken promise (a debug build stops and names
// the counter, a release build keeps it at zero).
class PlayCounter {
 public:
  explicit PlayCounter(const char* name) : name_(name) {}

  void Raise(int amount = 1);
  void Lower(int amount = 1);
  void Reset() {
    value_ = 0;
    ++generation_;
  }
  int Value() const { return value_; }
  // Counts the resets: a raise made before the last reset is no longer part of the value.
  unsigned Generation() const { return generation_; }
  operator int() const { return value_; }  // NOLINT: reads like the plain count it replaces
  const char* Name() const { return name_; }

 private:
  const char* name_;
  int value_ = 0;
  unsigned generation_ = 0;
};

class PlayState : public engine::WorldSystem {
 public:
  // The play state of `world`, made on first use.
  static PlayState& Of(engine::World& world) { return world.GetSystem<PlayState>(); }
  // The play state of the current world (there must be one).
  static PlayState& Current() { return Of(engine::World::Current()); }

  // Counted board animations running; the loop waits for 0 between its phases.
  PlayCounter AnimCount{"AnimCount"};
  // Rainbows whose lightning is still running.
  PlayCounter RainbowCount{"RainbowCount"};
  // Mission items flying to the HUD; the stage is not declared cleared while above 0.
  PlayCounter CollectAnimCount{"CollectAnimCount"};
  // Bonus missiles in flight at the end of a stage.
  PlayCounter FireworkCount{"FireworkCount"};
  // Lava and cloud hit points the board should hold, tallied by the map build.
  PlayCounter LavaCount{"LavaCount"};
  PlayCounter BandageCount{"BandageCount"};

  // The obstacle phase has already run for the current move; each counted tap clears it.
  bool ObstacleActive = true;
  // A camera move between sub-maps is running; the loop and the start tour wait on it.
  bool CameraIsMoving = false;
  // Called at the end of every completed camera move, after CameraIsMoving went down; the turn
  // loop sets it to switch to a fresh pop state. Until then a move just ends.
  std::function<void()> ChangeLogicStateToPop;
  // Switches the loop to a fresh drop state: the rainbow sequence at its start and its end. The
  // loop sets it when it starts; until then nothing changes.
  std::function<void()> ChangeLogicStateToDrop;
  // Asked on every tap of a block: whether the turn loop lets it through now. The loop sets it
  // when it starts; without it every tap goes through.
  std::function<bool()> TapGate;

  // The stage chosen to play (1 to 2000). A play leaves it as it is, so a replay plays it again.
  int StageNumber = 0;

  // Every counter, flag and hook of the play back to its start value; StageNumber stays.
  void Init();
  // The same at the end of a play (the editor's stop of a test play).
  void Clear() { Init(); }
};

}  // namespace game

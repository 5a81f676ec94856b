// The obstacle phase once per counted move, and what paces the relics' entry. The phase waits
// for the board's effects and moving pieces to come to rest before it reports its end.

#include <algorithm>

#include "blocks/big/big_object.h"
#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "foundation/play_state.h"

namespace game {

void BlockManager::ActiveObstacle() {
  IsEndObstacleActive = false;
  StartCoroutine(ObstacleRoutine());
}

engine::Routine BlockManager::ObstacleRoutine() {
  // The obstacles that answer a move (lava, time bombs, chameleons, turn boxes, double blocks,
  // climbing relics) and the rails and gears take their steps here; until they do, the phase
  // is the wait for the board to settle.
  co_await engine::WaitUntil{[&play = PlayState::Of(world())] { return play.AnimCount == 0; }};
  co_await engine::WaitUntil{[this] {
    const TileManager* board = TileManager::GetInstance();
    return IsMovingEnd() && (!board || board->IsRailEnd);
  }};
  IsEndObstacleActive = true;
}

void BlockManager::AddRainbowBox(BigObject* bigObject) {
  if (bigObject) rainbowBoxList.emplace_back(bigObject);
}

void BlockManager::ActiveRainbowBox() {
  IsEndObstacleActive = false;
  engine::Handle<BigObject> box;
  while (!rainbowBoxList.empty() && !box) {
    box = rainbowBoxList.front();
    rainbowBoxList.erase(rainbowBoxList.begin());
  }
  StartCoroutine(RainbowBoxRoutine(box));
}

engine::Routine BlockManager::RainbowBoxRoutine(engine::Handle<BigObject> box) {
  if (TileManager* board = TileManager::GetInstance(); board && box) board->BigClear(box.Get());
  co_await engine::WaitUntil{[&play = PlayState::Of(world())] { return play.AnimCount == 0; }};
  IsEndObstacleActive = true;
}

void BlockManager::RelicCountCheck() {
  if (RelicCoolTime1 >= 1) {
    const int onBoard = static_cast<int>(GetBlocksToUseID(EID::DROP_RELIC1).size());
    int missing = 0;
    if (const StageRules* stage = StageRules::GetInstance()) {
      for (const auto& mission : stage->GetMissions()) {
        if (mission->ID == static_cast<int>(EID::DROP_RELIC1)) missing = mission->count;
      }
    }
    if (onBoard < std::max(missing / 2, 1)) RelicCoolTime1 -= 1;
  }
  if (RelicCoolTime2 >= 1 && GetBlocksToUseID(EID::DROP_RELIC2).empty()) RelicCoolTime2 -= 1;
}

void BlockManager::EndBlockSwap() {
  swapCount -= 1;
  if (TileManager* board = TileManager::GetInstance()) board->SwapReset();
}

}  // namespace game

// The obstacle phase once per counted move: lava spreads unless the player reduced it, time
// bombs count down and go off, chameleons, turn boxes and double blocks take their turn, climbing
// relics move up, and the phase waits for the board to come to rest before it reports its end.
// Also the opening of broken rainbow boxes and what paces the relics' entry.

#include <algorithm>
#include <array>
#include <utility>

#include "blocks/big/big_object.h"
#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "blocks/obstacles/lava_spread.h"
#include "blocks/obstacles/time_bomb.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "foundation/play_state.h"
#include "foundation/sound_manager.h"

namespace game {

namespace {

// The kinds that answer a move, in the order the phase handles them.
constexpr std::array kPhaseKinds{EID::LAVA,       EID::TIMEBOMB_ICE, EID::TIMEBOMB_LAVA, EID::CHAMELEON,
                                 EID::CLIMBRELIC, EID::TURN_BOX,     EID::DOUBLE};

constexpr std::size_t SlotOf(EID kind) {
  return static_cast<std::size_t>(std::find(kPhaseKinds.begin(), kPhaseKinds.end(), kind) - kPhaseKinds.begin());
}
constexpr std::size_t kLava = SlotOf(EID::LAVA);
constexpr std::size_t kClimbRelic = SlotOf(EID::CLIMBRELIC);
constexpr std::size_t kTurnBox = SlotOf(EID::TURN_BOX);

// SlotOf for a block's kind while the phase sorts the board's blocks (most of which take no turn).
std::size_t PhaseSlot(EID kind) {
  switch (kind) {
    case EID::LAVA:
    case EID::TIMEBOMB_ICE:
    case EID::TIMEBOMB_LAVA:
    case EID::CHAMELEON:
    case EID::CLIMBRELIC:
    case EID::TURN_BOX:
    case EID::DOUBLE:
      return SlotOf(kind);
    default:
      return kPhaseKinds.size();
  }
}

using Snapshot = std::vector<engine::Handle<GameBlock>>;

std::vector<GameBlock*> Live(const Snapshot& blocks) {
  std::vector<GameBlock*> live;
  live.reserve(blocks.size());
  for (const auto& h : blocks) {
    if (GameBlock* b = h.Get()) live.push_back(b);
  }
  return live;
}

// A relic climbs into the cell above when a block it can trade places with stands there and
// nothing holds the two apart.
bool ClimbRelic(GameBlock& relic, const TileManager& board) {
  GameTile* from = relic.Tile();
  if (!from) return false;
  GameTile* up = board.GetTileOrNull(from->Matrix() + CellPosition::Step(EDirection::UP));
  if (!up) return false;
  if (const GameBlock* top = up->GetTopBlockOrNull(); top && !top->Property().moveProperty.AnotherDrop) return false;
  GameBlock* above = up->NormalBlock();
  if (!above || above->ID() == EID::CLIMBRELIC) return false;
  if (board.CheckBarricade(from->Matrix().x, from->Matrix().y, EDirection::UP)) return false;
  relic.Swap(up);
  above->Swap(from);
  return true;
}

}  // namespace

void BlockManager::ActiveObstacle() {
  IsEndObstacleActive = false;
  StartCoroutine(ObstacleRoutine());
}

bool BlockManager::ObstacleStep() {
  TileManager* board = TileManager::GetInstance();
  PlayState& play = PlayState::Of(world());
  // Snapshots before anything moves: blocks made during the phase take no turn in it.
  std::array<Snapshot, kPhaseKinds.size()> lists;
  int lavaTotal = 0;
  // Sorting the blocks only reads them, so the list is walked in place.
  for (const auto& h : blockList) {
    GameBlock* b = h.Get();
    if (!b) continue;
    const std::size_t slot = PhaseSlot(b->ID());
    if (slot == kPhaseKinds.size()) continue;
    lists[slot].emplace_back(b);
    if (b->ID() == EID::LAVA) lavaTotal += b->HP();
  }
  std::array<bool, kPhaseKinds.size()> entered{};
  if (!isRainbowCoroutine) {
    if (lavaTotal < play.LavaCount) {
      // The player reduced the lava this move: it does not spread.
      play.LavaCount.Reset();
      play.LavaCount.Raise(lavaTotal);
    } else {
      entered[kLava] = true;
    }
  }
  for (std::size_t k = 0; k < kPhaseKinds.size(); ++k) {
    if (k != kLava) entered[k] = !lists[k].empty();
  }
  if (entered[kTurnBox]) PlaySound("TurnSwitch");

  if (entered[kLava] && board) {
    if (const auto spread = FindLavaSpread(Live(lists[kLava]), *board, *this)) SpreadLava(*spread, *this);
  }
  bool chameleonActed = false;
  for (std::size_t k = 0; k < kPhaseKinds.size(); ++k) {
    if (!entered[k] || k == kLava || k == kClimbRelic) continue;
    const EID kind = kPhaseKinds[k];
    for (GameBlock* b : Live(lists[k])) {
      if (b->ID() != kind) continue;  // changed by what went before in this phase
      if (kind == EID::TIMEBOMB_ICE || kind == EID::TIMEBOMB_LAVA) {
        CountDownTimeBomb(*b, *this);
      } else {
        b->ActiveAbility();
        chameleonActed = chameleonActed || kind == EID::CHAMELEON;
      }
    }
  }
  bool relicMoved = false;
  if (entered[kClimbRelic] && board) {
    for (GameBlock* relic : Live(lists[kClimbRelic])) relicMoved = ClimbRelic(*relic, *board) || relicMoved;
  }
  if (chameleonActed) PlaySound("ChangeChameleon");
  return relicMoved;
}

engine::Routine BlockManager::ObstacleRoutine() {
  if (ObstacleStep()) co_await engine::WaitWhile{[this] { return swapCount >= 1; }};
  co_await engine::WaitUntil{[&play = PlayState::Of(world())] { return play.AnimCount == 0; }};
  const auto atRest = [this] {
    const TileManager* board = TileManager::GetInstance();
    return IsMovingEnd() && (!board || board->IsRailEnd);
  };
  // The rails take their step, then the gears theirs, each once everything else has stopped.
  if (TileManager* board = TileManager::GetInstance(); board && board->MovingRail()) co_await engine::NextFrame{};
  co_await engine::WaitUntil{atRest};
  if (TileManager* board = TileManager::GetInstance()) board->MovingGear();
  co_await engine::WaitUntil{atRest};
  IsEndObstacleActive = true;
}

void BlockManager::AddRainbowBox(BigObject* bigObject) {
  // An emptied box that is hit again while it waits is still one box.
  if (!bigObject || std::find(rainbowBoxList.begin(), rainbowBoxList.end(), bigObject) != rainbowBoxList.end()) return;
  rainbowBoxList.emplace_back(bigObject);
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
  if (TileManager* board = TileManager::GetInstance(); board && box) {
    // The box opens into a double rainbow on its top-left cell, then leaves the board.
    if (GameBlock* corner = board->GetLeftTopBlockInBigObjOrNull(box.Get()); corner && corner->Tile()) {
      corner->Tile()->RegisterCombinePop(ECombine::RAINBOW_RAINBOW, EColor::NONE, false);
    }
    board->BigClear(box.Get());
  }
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

/*
 * Runs a time bomb's turn: CountDownTimeBomb lowers the count kept in the bomb's ETC value and,
 * once it is below 2, hands the bomb to ExplodeTimeBomb. The explosion picks ice or lava by the
 * bomb's kind and changes the bomb's cell and its neighbours. New blocks come from the
 * BlockManager and are set up straight on their cells, while lava is added to LavaCount as it is
 * laid.
 */
#include "blocks/obstacles/time_bomb.h"

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "blocks/obstacles/bomb_timer.h"
#include "board/game_tile.h"
#include "effects/particle_manager.h"
#include "engine/core/game_object.h"
#include "foundation/data_container.h"
#include "foundation/play_state.h"
#include "foundation/sound_manager.h"

namespace game {

namespace {

constexpr int kWarningTurns = 5;

bool IsPassedOver(const GameTile& cell) {
  return cell.TileKind() == ETileKind::LADDER || cell.TileKind() == ETileKind::VOID;
}

// A new block of that kind on the cell, unless the factory has none or the cell already holds a
// block on the new block's layer (a cover the explosion leaves in place).
GameBlock* PutNew(BlockManager& registry, GameTile& cell, EID kind, EColor color, int hp) {
  const DataContainer* data = DataContainer::GetInstance();
  const BlockProperty* record = data ? data->GetObstacleDataOrNULL(static_cast<int>(kind)) : nullptr;
  const EDepth layer = record ? record->depth : EDepth::NORMAL;
  // Tested before a block is fetched, so a refusal leaves no fetched block without a cell. A kind
  // without a record is taken to lie on the NORMAL layer.
  if (cell.GetBlockOrNULL(layer)) return nullptr;
  GameBlock* block = registry.GetGameBlockOrNull(kind);
  if (!block) return nullptr;
  registry.SetUpNewBlock(*block, cell, kind, color, hp, 0);
  return block;
}

// The bomb goes without a score or a mission.
void TakeAway(GameBlock& block) {
  if (GameTile* cell = block.Tile()) cell->RemoveBlock(&block);
  block.Clear();
}

// PutNew removes nothing, so a neighbour keeps its block under the new ice; empty neighbours,
// obstacles and covered cells get none.
void ExplodeIce(GameBlock& bomb, GameTile& cell, BlockManager& registry) {
  if (ParticleManager* particles = ParticleManager::GetInstance()) {
    particles->CreateActiveTimeIcePartice(cell.GetPosition());
  }
  for (EDirection d : {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN, EDirection::UP_LEFT,
                       EDirection::UP_RIGHT, EDirection::DOWN_LEFT, EDirection::DOWN_RIGHT}) {
    GameTile* n = cell.GetConnectTileOrNull(d);
    if (!n || IsPassedOver(*n) || n->GetTopBlockOrNull()) continue;
    const GameBlock* normal = n->NormalBlock();
    if (!normal || registry.GetBlockKind(normal->ID()) == EBlockKind::OBSTACLE) continue;
    PutNew(registry, *n, EID::ICE, EColor::NONE, 1);
  }
  PutNew(registry, cell, EID::ICE, EColor::NONE, 1);
  // The colour is read before TakeAway clears the bomb. The plain block comes last because PutNew
  // refuses a layer the bomb still holds.
  const EColor colour = bomb.Color();
  TakeAway(bomb);
  PutNew(registry, cell, EID::NORMAL, colour, 1);
}

// Unlike ice, lava also fills an empty neighbour and replaces a block that is no obstacle, so the
// neighbours do not go through PutNew. LavaCount rises by the hp given: four free neighbours add 4
// and the bomb's own cell 2, so 6.
void ExplodeLava(GameBlock& bomb, GameTile& cell, BlockManager& registry) {
  if (ParticleManager* particles = ParticleManager::GetInstance()) {
    particles->CreateActiveTimeLavaPartice(cell.GetPosition());
  }
  PlayCounter& lavaCount = PlayState::Of(registry.world()).LavaCount;
  for (EDirection d : {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN}) {
    GameTile* n = cell.GetConnectTileOrNull(d);
    if (!n || IsPassedOver(*n) || n->GetTopBlockOrNull()) continue;
    GameBlock* normal = n->NormalBlock();
    if (normal && registry.GetBlockKind(normal->ID()) == EBlockKind::OBSTACLE) continue;
    // The neighbour keeps its block when no lava can be made.
    GameBlock* lava = registry.GetGameBlockOrNull(EID::LAVA);
    if (!lava) continue;
    if (normal) TakeAway(*normal);
    registry.SetUpNewBlock(*lava, *n, EID::LAVA, EColor::NONE, 1, 0);
    lavaCount.Raise(1);
  }
  TakeAway(bomb);
  if (PutNew(registry, cell, EID::LAVA, EColor::NONE, 2)) lavaCount.Raise(2);
}

}  // namespace

void CountDownTimeBomb(GameBlock& bomb, BlockManager& registry) {
  const int turns = bomb.ETC();
  // This comes before the jail test, so a jailed bomb at 1 still goes off. A count of 6 drops to 5
  // and starts the warning; 2 drops to 1 and the next call explodes.
  if (turns < 2) {
    ExplodeTimeBomb(bomb, registry);
    return;
  }
  const GameTile* cell = bomb.Tile();
  const GameBlock* top = cell ? cell->GetTopBlockOrNull() : nullptr;
  if (top && top->ID() == EID::JAIL) return;  // frozen under the jail
  bomb.SetETC(turns - 1);
  if (bomb.ETC() <= kWarningTurns) {
    bomb.SetAnimTrigger("TimeBomb");
    PlaySound("TimeBombNoTime");
  }
  if (auto* timer = bomb.gameObject().GetComponentInChildren<BombTimer>(true)) timer->SetTurn(bomb.ETC());
}

// A bomb without a cell is left as it is. Kinds other than TIMEBOMB_ICE go off as lava.
void ExplodeTimeBomb(GameBlock& bomb, BlockManager& registry) {
  GameTile* cell = bomb.Tile();
  if (!cell) return;
  PlaySound("TimeBomb");
  if (bomb.ID() == EID::TIMEBOMB_ICE) {
    ExplodeIce(bomb, *cell, registry);
  } else {
    ExplodeLava(bomb, *cell, registry);
  }
}

}  // namespace game

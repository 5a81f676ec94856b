/*
 * Runs the soap, which throws gold onto the free cells around it when it is hit. The gold is
 * spawned first, while the soap still has its cell, and ObstacleBlock then takes the hit. A null
 * Tile() afterwards means the soap has left the board, so the damage animation is skipped.
 */
#include "blocks/obstacles/soap.h"

#include "blocks/block_manager.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "effects/particle_manager.h"
#include "engine/animation/tween_system.h"
#include "engine/core/world.h"

namespace game {

namespace {

constexpr float kGoldFlight = 0.25f;

}  // namespace

void Soap::BuildTemplate(engine::GameObject& obj) {
  auto& soap = BuildObstacleTemplate<Soap>(obj);
  soap.obstacleRenderer = obj.GetComponent<engine::SpriteRenderer>();
}

void Soap::Init() {
  ObstacleBlock::Init();
  // Set after the base Init, so the soap's own renderer wins over any choice made there.
  if (obstacleRenderer) blockRenderer = obstacleRenderer;
}

// Gold on every free cell of the square, flying out from the soap; each piece ignores colour and
// side pops for the rest of this blast, so the pop that made it does not take it at once.
void Soap::SpawnGold() {
  GameTile* own = Tile();
  const engine::Vector3 from = own ? own->GetPosition() : transform().Position();
  if (ParticleManager* particles = ParticleManager::GetInstance()) particles->ShowParticle(id, color, hp - 1, from);
  TileManager* board = TileManager::GetInstance();
  BlockManager* registry = BlockManager::GetInstance();
  if (!own || !board || !registry) return;
  const CellPosition at = own->Matrix();
  for (int dx : {1, 0, -1}) {
    for (int dy : {1, 0, -1}) {
      // For a soap at (4, 4) this visits (5, 5) down to (3, 3). The soap's own cell is among the
      // nine and drops out at the top-block test below, because it is occupied.
      GameTile* cell = board->GetTileOrNull(at + CellPosition{dx, dy});
      if (!cell || cell->TileKind() == ETileKind::LADDER || cell->TileKind() == ETileKind::VOID) continue;
      if (cell->GetTopBlockOrNull()) continue;
      GameBlock* gold = registry->GetGameBlockOrNull(EID::GOLD);
      if (!gold) continue;
      registry->SetUpNewBlock(*gold, *cell, EID::GOLD, EColor::NONE, 1, 1);
      // Setup comes first, then the move back to the soap, so the tween starts there and ends on
      // the new cell.
      gold->transform().SetPosition(from);
      gold->isInvicibility = true;
      registry->NotePopMarks();
      gold->SetAnimTrigger("Soap");
      world().GetSystem<engine::TweenSystem>().Move(gold->transform(), cell->GetPosition(), kGoldFlight);
      if (StageRules* stage = StageRules::GetInstance()) stage->AddMissionCount(EID::GOLD);
    }
  }
}

// Without the SidePop rule no gold is made, and only a group of the soap's own colour is passed
// on.
void Soap::SidePop(EColor groupColour, EDirection fromPopped) {
  if (property.popProperty.SidePop) {
    SpawnGold();
    ObstacleBlock::SidePop(groupColour, fromPopped);
    if (!Tile()) return;  // broken
    SetAnimTrigger("Damage");
    ApplySprite(0);
  } else if (groupColour == color) {
    ObstacleBlock::SidePop(groupColour, fromPopped);
  }
}

void Soap::BombPop() {
  SpawnGold();
  ObstacleBlock::BombPop();
  if (!Tile()) return;
  SetAnimTrigger("Damage");
  ApplySprite(0);
}

void Soap::SetHighlight(bool on) {
  ObstacleBlock::SetHighlight(on);
  ApplyExtraOrders(renderers, on);
}

// Re-sorts the extra renderers alone and leaves the block's own highlight as it is.
void Soap::ChangeSortingOrder(bool on) {
  ApplyExtraOrders(renderers, on);
}

}  // namespace game

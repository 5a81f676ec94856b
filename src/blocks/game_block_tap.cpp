// The block's share of a tap: a press over the block and a release while the pointer is still
// on it hand the block to the board, which decides the rest. A drag from the block toward a
// neighbour is a swipe: the cell swaps the two.

#include <algorithm>
#include <cmath>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"

namespace game {

void GameBlock::OnMouseDown() {
  dragStartPosition = world().GetSystem<engine::InputSystem>().MousePosition();
  swiped = false;
}

void GameBlock::OnMouseDrag() {
  if (swiped) return;
  const engine::Camera* camera = engine::Camera::Main();
  const BlockManager* registry = BlockManager::GetInstance();
  GameTile* cell = Tile();
  if (!camera || !registry || !cell) return;
  const engine::Vector2 now = world().GetSystem<engine::InputSystem>().MousePosition();
  const engine::Vector3 from = camera->ScreenToWorldPoint({dragStartPosition.x, dragStartPosition.y, 0.f});
  const engine::Vector3 to = camera->ScreenToWorldPoint({now.x, now.y, 0.f});
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  if (std::max(std::abs(dx), std::abs(dy)) < registry->DragRange()) return;
  swiped = true;
  isMouseDown = false;
  // Rows count downward while the scene's y points up.
  const EDirection toward = std::abs(dx) >= std::abs(dy) ? (dx > 0.f ? EDirection::RIGHT : EDirection::LEFT)
                                                         : (dy > 0.f ? EDirection::UP : EDirection::DOWN);
  cell->Swap(toward);
}

void GameBlock::OnMouseUp() {
  if (swiped) {
    swiped = false;
    isMouseDown = false;
    return;
  }
  if (!isMouseDown) return;
  StageRules* stage = StageRules::GetInstance();
  if (stage && stage->IsTutorialActive()) {
    stage->TutorialConditionClear(ETutorialCondition::TOUCH);
    if (!stage->TutorialConditionCheck()) return;  // the pointer mark stays, as the tutorial wants
  }
  GameTile* cell = Tile();
  TileManager* board = TileManager::GetInstance();
  const bool tappable = property.depth == EDepth::NORMAL || property.depth == EDepth::TOP;
  if (tappable && cell && board && board->IsPreViewTile(cell)) {
    if (id == EID::GOLD) {
      if (GameBlock* under = cell->NormalBlock()) board->ClickBlock(under);
    } else {
      board->ClickBlock(this);
    }
  }
  isMouseDown = false;
}

}  // namespace game

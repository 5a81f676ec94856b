// The block's share of a tap: a press over the block and a release while the pointer is still
// on it hand the block to the board, which decides the rest.

#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace game {

void GameBlock::OnMouseDown() {
  dragStartPosition = world().GetSystem<engine::InputSystem>().MousePosition();
}

void GameBlock::OnMouseUp() {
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

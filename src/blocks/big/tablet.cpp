/*
 * Looks at the floor blocks under a rectangle of cells and clears the tablet, once, when no
 * TABLET_FLOOR is left there.
 */
#include "blocks/big/tablet.h"

#include <array>

#include "blocks/block_template.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"

namespace game {

void Tablet::BuildTemplate(engine::GameObject& obj) {
  obj.AddComponent<Tablet>().bigObjSprite = &AddBoardSprite(obj, "", 160);
}

int Tablet::MissionPicture(int area) {
  constexpr std::array kAreas{1, 2, 4, 6, 9};
  int picture = 0;
  for (std::size_t i = 0; i < kAreas.size(); ++i) {
    // The areas ascend and the loop runs to the end, so the last one that fits wins: area 4 gives
    // 2, area 3 gives 1, and anything below 2 gives 0.
    if (kAreas[i] <= area) picture = static_cast<int>(i);
  }
  return picture;
}

void Tablet::Check() {
  if (cleared) return;
  const TileManager* board = TileManager::GetInstance();
  if (!board) return;
  for (int i = 0; i < size.x; ++i) {
    for (int j = 0; j < size.y; ++j) {
      const GameTile* cell = board->GetTileOrNull(leftTopPosition + CellPosition{i, j});
      const GameBlock* floor = cell ? cell->GetBlockOrNULL(EDepth::FLOOR) : nullptr;
      // One remaining block is enough to keep the tablet; an absent cell or floor counts as
      // uncovered.
      if (floor && floor->ID() == EID::TABLET_FLOOR) return;
    }
  }
  Clear();
}

void Tablet::Clear() {
  if (cleared) return;
  // Set before the board is called, so a call back into Check or Clear returns at once.
  cleared = true;
  TileManager* board = TileManager::GetInstance();
  if (board) board->TabletClear(this);
  if (StageRules* stage = StageRules::GetInstance()) {
    stage->CollectMission(EID::TABLET, EColor::NONE, &transform(), MissionPicture(size.x * size.y));
  }
  if (board) board->BigClear(this);
}

}  // namespace game

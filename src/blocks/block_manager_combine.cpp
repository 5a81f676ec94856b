// A tapped special linked to other specials, or a tapped rainbow, sets off one combined
// explosion instead of a plain pop; and the blocks that broken gift boxes leave behind appear.

#include <algorithm>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"

namespace game {

void BlockManager::ActiveCombine() {
  GameBlock* tapped = touchBlock.Get();
  if (!tapped) return;
  const std::vector<GameBlock*> members = LiveGroup(popBlocks);
  int rockets = 0;
  int bombs = 0;
  int rainbows = 0;
  for (const GameBlock* m : members) {
    if (m->ID() == EID::HORIZONTAL || m->ID() == EID::VERTICAL) ++rockets;
    if (m->ID() == EID::RHOMBUS) ++bombs;
    if (m->ID() == EID::COLOR_BOMB) ++rainbows;
  }
  if (rainbows > 0) {
    if (rainbows >= 2) {
      combine = ECombine::RAINBOW_RAINBOW;
    } else if (bombs >= 1) {
      combine = ECombine::RAINBOW_RHOMBUS;
    } else if (rockets >= 1) {
      combine = ECombine::RAINBOW_DIRECTION;
    } else {
      combine = ECombine::RAINBOW_NORMAL;
    }
    EColor color = tapped->Color();
    for (const GameBlock* m : members) {
      if (color == EColor::NONE) color = m->Color();
    }
    SetOffCombination(tapped, members, color);
    return;
  }
  if (bombs >= 2) {
    combine = ECombine::BIG_RHOMBUS;
  } else if (bombs == 1 && rockets >= 1) {
    combine = ECombine::BIG_CROSS;
  } else if (rockets >= 2) {
    combine = ECombine::CROSS;
  }
  SetOffCombination(tapped, members, tapped->Color());
}

void BlockManager::SetOffCombination(GameBlock* kept, const std::vector<GameBlock*>& members, EColor colour) {
  GameTile* at = kept->Tile();
  // Members leave as colourless plain blocks, taking their floor with them.
  auto takeAway = [](GameBlock* m) {
    m->Setting(EColor::NONE, EID::NORMAL, 1, 0);
    if (GameTile* cell = m->Tile()) {
      cell->RegisterFloorPop();
      cell->RemoveBlock(m);
    }
    m->Clear();
  };
  const bool rainbow = combine == ECombine::RAINBOW_NORMAL || combine == ECombine::RAINBOW_DIRECTION ||
                       combine == ECombine::RAINBOW_RHOMBUS || combine == ECombine::RAINBOW_X ||
                       combine == ECombine::RAINBOW_RAINBOW;
  if (rainbow) {
    if (at) at->RegisterCombinePop(combine, colour, false);
    // A rainbow combination keeps the tapped block for the board's rainbow; a double rainbow's
    // tapped block stays on its cell, plain, until the flood's routine takes it away.
    if (combine == ECombine::RAINBOW_RAINBOW) kept->Setting(EColor::NONE, EID::NORMAL, 1, 0);
    for (GameBlock* m : members) {
      if (m != kept) takeAway(m);
    }
    return;
  }
  // Off their cells first, so the combination's waves do not set them off one by one.
  for (GameBlock* m : members) {
    if (GameTile* cell = m->Tile()) cell->RemoveBlock(m);
  }
  if (at) at->RegisterCombinePop(combine, colour, false);
  for (GameBlock* m : members) takeAway(m);
}

void BlockManager::MoneyItemJamApply(GameTile* tile) {
  if (tile && tile->IsFreeJam()) hasJamInCombine = true;
}

void BlockManager::AddOpenBox(GameTile* tile, const BlockInfo& info) {
  if (!tile) return;
  const bool recorded = std::any_of(giftList.begin(), giftList.end(), [&](const auto& e) { return e.first == tile; });
  if (!recorded) giftList.emplace_back(tile, info);
}

void BlockManager::CreateGiftBlock() {
  const auto gifts = std::move(giftList);
  giftList.clear();
  for (const auto& [handle, info] : gifts) {
    GameTile* cell = handle.Get();
    if (!cell) continue;
    GameBlock* block = GetGameBlockOrNull(static_cast<EID>(info.ID));
    if (!block) continue;
    SetUpNewBlock(*block, *cell, static_cast<EID>(info.ID), static_cast<EColor>(info.color), 1, 0);
    block->AttachSpecialOverlay();
  }
}

}  // namespace game

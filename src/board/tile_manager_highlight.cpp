// The board's share of the tutorial's spotlight: the pieces that are not blocks.

#include "blocks/big/big_object.h"
#include "blocks/big/gear.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/rail.h"
#include "board/tile_manager.h"
#include "foundation/highlight.h"

namespace game {
namespace {

void Lift(engine::GameObject* marker, bool on) {
  Highlight* highlight = marker ? marker->GetComponent<Highlight>() : nullptr;
  if (!highlight) return;
  highlight->Init();
  highlight->SetHighlight(on);
}

}  // namespace

void TileManager::SetSpecialHighlight(bool on, int column, int row) {
  const CellPosition cell{column, row};
  // Barricades and tunnels show how blocks move between cells, so they come up for any cell.
  for (const auto& [at, marker] : barricadesVerticalObjs) Lift(marker.Get(), on);
  for (const auto& [at, marker] : barricadesHorizontalObjs) Lift(marker.Get(), on);
  for (engine::GameObject* tunnel : Tunnels()) Lift(tunnel, on);
  for (Rail* rail : Rails()) {
    if (rail->Tile() && rail->Tile()->Matrix() == cell) rail->SetHighlight(on);
  }
  for (const BigEntry& entry : bigObjectDictionary) {
    const GameBlock* leftTop = entry.parts.empty() ? nullptr : entry.parts.front().Get();
    BigObject* big = entry.object.Get();
    if (big && leftTop && leftTop->Tile() && leftTop->Tile()->Matrix() == cell) big->SetHighlight(on);
  }
  for (Gear* gear : Gears()) gear->SetHighlight(cell, on);
}

}  // namespace game

#pragma once
// What the map build shares between its files: how it names a stage entry it cannot use in the
// log, and how it puts a newly made block on its cell.

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/cell_position.h"
#include "foundation/stage_encoding.h"

namespace game {

class GameBlock;
class GameTile;

// "Stage N", or "Editor stage" for the editor's working record (-1).
std::string StageName(int stage);
// One line of the stage build's log (only the first few problems of a stage are logged).
void BuildWarning(const std::string& line);
std::string CellText(CellPosition p);
// The kind's name, or "kind N" for a value that is no kind.
std::string KindText(int id);
// "Stage N, object entry K (KIND at (x, y)): problem; fallback" as a warning.
void LogEntry(int stage, std::size_t k, const StageObject& e, const std::string& problem,
              std::string_view fallback = "entry skipped");
// Puts `block` on `cell`; an earlier block on the same layer of the cell leaves the board.
void PutOnCell(GameBlock* block, GameTile* cell, int stage, std::size_t k, const StageObject& entry);

}  // namespace game

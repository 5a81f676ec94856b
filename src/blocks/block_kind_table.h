#pragma once
// Everything the game knows about a block kind, one row per kind: the pool template its block
// is made from and the builder of that template, its group for the blast rules, its two colour
// rules, its template and footprint when it is a big object, and whether a jam wave stops at
// it. Adding a kind is its own class file and its row here. The sprites of a kind are scene data
// (assets/settings/sprite_container.json, rows by kind name).

#include <span>
#include <string_view>

#include "blocks/block_template.h"
#include "engine/core/world.h"
#include "foundation/cell_position.h"
#include "foundation/e_block_kind.h"
#include "foundation/eid.h"

namespace game {

// What a stage file's colour part does to a block of the kind.
enum class StageColour {
  Unchanged,  // the block takes the colour part as it is
  Fixed,      // 6 makes it colourless; any other colour is fixed by the stage (settingBlockList)
  // As Fixed, but a colourless one draws a colour from the spawn table's colour count, and a
  // fixed one is recorded once more
  FixedOrDrawn,
};

// Where a block of the kind sorts among the board's renderers (row counts from the top).
enum class BlockSorting {
  Layer,   // its layer + 30 x (27 - row)
  Rocket,  // 927 - row, above the plain blocks
  Cover,   // 977 - row, above everything on the board
};

struct BlockKindRow {
  EID id = EID::NONE;
  EBlockKind group = EBlockKind::NONE;
  // A kind with a rule record is made from this template (any other such kind from
  // "ObstacleBlock", a kind without a record from "NormalBlock").
  std::string_view blockTemplate = {};
  TemplateBuilder buildBlock = nullptr;
  StageColour stageColour = StageColour::Unchanged;
  // A block drawn from the spawn table takes one of the table's NORMAL colours.
  bool spawnColour = false;
  bool jamHater = false;
  // The overlay child that shows the block's look apart from it (the bombs), or none.
  std::string_view overlayTemplate = {};
  // The label child that counts the block's turns down (the time bombs), or none; a block drawn
  // from the spawn table with a label gets the stage's turn count.
  std::string_view turnLabelTemplate = {};
  BlockSorting sorting = BlockSorting::Layer;
  // A big object: the template of the whole object, its footprint in cells (none: sized by
  // its variant) and whether it counts as a big block (`IsBigBlock`).
  std::string_view bigTemplate = {};
  TemplateBuilder buildBig = nullptr;
  CellPosition bigSize{};
  bool bigBlock = false;
  // The most hit points a stage entry may give an obstacle of the kind (0: the kind is no
  // obstacle a stage places with hit points of its own).
  int maxHp = 0;
};

// Every row, in the order of the kinds' values.
std::span<const BlockKindRow> BlockKinds();
// The row of `id`, or nullptr for a value that is no kind.
const BlockKindRow* FindBlockKind(EID id);

// Registers the plain block templates ("NormalBlock", "ObstacleBlock") and every template the
// rows name with its builder.
void RegisterBlockTemplates(engine::World& world);

}  // namespace game

#pragma once
// The drop tables of the special tiles, one per special-tile value, set in the scene (kept in
// assets/settings/). A START cell marked as a special tile draws its new blocks from the table
// of its value instead of the stage's spawn table; values 1 and 2 mark the relic tiles, whose
// DROP_RELIC3 rows grow likelier with every move since the last DROP_RELIC3 came in.

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/block_info.h"
#include "foundation/singleton.h"

namespace game {

class SpecialItemStatus {
 public:
  BlockInfoPtr blockInfo;
  int persent = 0;  // chance of the row in percent
};
using SpecialItemStatusPtr = std::shared_ptr<SpecialItemStatus>;

class SpecialItemList {
 public:
  std::vector<SpecialItemStatusPtr> specialItemStatuses;
};

class SpecialTileItemList : public Singleton<SpecialTileItemList> {
 public:
  std::vector<SpecialItemList> specialItemLists;

  // Reads the tables from a settings resource ("settings/special_tile_items"); false, logged,
  // when it is missing or unusable (every special tile then draws its base block).
  bool LoadTables(std::string_view settingsPath);
  // The rows of the table of that value, in order (the rows themselves are shared), or nothing
  // for a value that is no index of the tables.
  std::optional<std::vector<SpecialItemStatusPtr>> GetSpecialItems(int EtcValue) const;

  // The chance of a row: its percent, except on a relic tile, where a DROP_RELIC3 row gains 0,
  // 5, 10, 30 or 50 after 0 to 4 moves without a DROP_RELIC3 and is certain after any other
  // count.
  static int Chance(const SpecialItemStatus& row, bool relicTile, int dropRelicCount);
  // The row the roll r (0 to 99) takes: the first whose chance takes r below 0 when the
  // chances are subtracted in order; nullptr when none does.
  static const SpecialItemStatus* Roll(const std::vector<SpecialItemStatusPtr>& rows, int r, bool relicTile,
                                       int dropRelicCount);
  // The colour a chosen row's block takes: a row with colour NONE takes the base block's colour;
  // a row with a set colour, and the relic, shield and rainbow kinds, enter colourless.
  static int ChosenColor(const BlockInfo& chosen, int baseColor);
};

}  // namespace game

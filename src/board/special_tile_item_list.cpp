/*
 * Loads the drop tables of the special tiles and answers what a draw from them gives. LoadTables
 * turns the settings resource into lists of shared rows, and GetSpecialItems hands out the list
 * for one value. Roll then picks a row by running down the chances from Chance, and ChosenColor
 * settles the colour of the block. The last three steps keep no state, so the caller supplies the
 * roll and the relic count.
 */
#include "board/special_tile_item_list.h"

#include <nlohmann/json.hpp>

#include "engine/core/excerpt.h"
#include "foundation/e_color.h"
#include "foundation/eid.h"
#include "foundation/json_fields.h"
#include "foundation/resource_loader.h"
#include "foundation/table_cache.h"

namespace game {
namespace {

bool ReadRow(JsonFields& fields, SpecialItemStatus& row) {
  std::string id, color;
  int hp = 1, etc = 0;
  fields.Text("ID", id);
  fields.Text("color", color);
  fields.Int("HP", hp);
  fields.Int("ETC", etc);
  fields.Int("persent", row.persent);
  // Field errors are reported before the names are looked up, so a badly read ID is not also
  // judged as an unknown kind.
  if (!fields.Ok()) return false;
  const auto kind = EIDFromName(id);
  if (!kind) return fields.Fail(fields.EntryName("ID"), engine::QuotedExcerpt(id) + " names no block kind");
  const auto colour = EColorFromName(color);
  if (!colour) return fields.Fail(fields.EntryName("color"), engine::QuotedExcerpt(color) + " names no colour");
  // Each row is checked alone; the percents of a table are not required to add up to 100.
  if (row.persent < 0 || row.persent > 100) return fields.Fail(fields.EntryName("persent"), "is not 0 to 100");
  if (hp < 1) return fields.Fail(fields.EntryName("HP"), "is below 1");
  row.blockInfo = std::make_shared<BlockInfo>(static_cast<int>(*kind), static_cast<int>(*colour), hp, etc);
  return true;
}

// The tables as the settings resource holds them.
struct SpecialTileTables {
  std::vector<SpecialItemList> specialItemLists;

  static std::optional<SpecialTileTables> FromJson(const nlohmann::json& json, std::string_view file,
                                                   std::string& problem);
};

std::optional<SpecialTileTables> SpecialTileTables::FromJson(const nlohmann::json& json, std::string_view file,
                                                             std::string& problem) {
  SpecialTileTables tables;
  const bool read = ReadEachEntry(json, "specialItemLists", file, problem, [&](JsonFields& entry) {
    SpecialItemList list;
    const nlohmann::json* rows = entry.Array("specialItemStatuses");
    if (!rows) return false;
    for (std::size_t k = 0; k < rows->size(); ++k) {
      const std::string path = entry.EntryName("specialItemStatuses") + "[" + std::to_string(k) + "]";
      if (!(*rows)[k].is_object()) return entry.Fail(path, "is not an object");
      JsonFields rowFields((*rows)[k], path);
      auto row = std::make_shared<SpecialItemStatus>();
      // The row has its own field reader, so its problem is passed on to the entry, which reports
      // it for the table.
      if (!ReadRow(rowFields, *row)) return entry.Adopt(rowFields);
      list.specialItemStatuses.push_back(std::move(row));
    }
    tables.specialItemLists.push_back(std::move(list));
    return true;
  });
  // One bad row rejects the whole resource: no partly read set of tables gets out.
  if (!read) return std::nullopt;
  return tables;
}

}  // namespace

bool SpecialTileItemList::LoadTables(std::string_view settingsPath) {
  // The play scene is built again at every stage start: the world reads the tables once. Their
  // rows are shared and only read.
  auto tables = TableCache::Of(world()).Load<SpecialTileTables>(
      settingsPath, "every special tile draws the stage's own blocks", IfMissing::Log);
  // A failed load also empties tables from an earlier one, after which GetSpecialItems returns
  // nothing for every value.
  specialItemLists = tables ? std::move(tables->specialItemLists) : std::vector<SpecialItemList>{};
  return tables.has_value();
}

std::optional<std::vector<SpecialItemStatusPtr>> SpecialTileItemList::GetSpecialItems(int EtcValue) const {
  // An empty result means no such table; a table without rows comes back as an empty list instead.
  if (EtcValue < 0 || EtcValue >= static_cast<int>(specialItemLists.size())) return std::nullopt;
  return specialItemLists[static_cast<std::size_t>(EtcValue)].specialItemStatuses;
}

int SpecialTileItemList::Chance(const SpecialItemStatus& row, bool relicTile, int dropRelicCount) {
  if (!relicTile || !row.blockInfo || row.blockInfo->ID != static_cast<int>(EID::DROP_RELIC3)) return row.persent;
  static constexpr int kGrowth[] = {0, 5, 10, 30, 50};
  // A count outside 0 to 4 makes the row's chance 100. Inside it the growth is added: 10 percent
  // after 3 moves becomes 10 + 30 = 40.
  if (dropRelicCount < 0 || dropRelicCount > 4) return 100;
  return row.persent + kGrowth[dropRelicCount];
}

const SpecialItemStatus* SpecialTileItemList::Roll(const std::vector<SpecialItemStatusPtr>& rows, int r, bool relicTile,
                                                   int dropRelicCount) {
  for (const SpecialItemStatusPtr& row : rows) {
    if (!row || !row->blockInfo) continue;
    r -= Chance(*row, relicTile, dropRelicCount);
    // With chances 20 and 30, rolls 0 to 19 take the first row, 20 to 49 the second, and 50 and up
    // none. A row of chance 0 is never taken. A row of chance 100 takes whatever the rows before
    // it leave, so order matters.
    if (r < 0) return row.get();
  }
  return nullptr;
}

int SpecialTileItemList::ChosenColor(const BlockInfo& chosen, int baseColor) {
  // The listed kinds are settled first, so neither the row's colour nor the base colour counts for
  // them.
  switch (static_cast<EID>(chosen.ID)) {
    case EID::DROP_RELIC1:
    case EID::DROP_RELIC2:
    case EID::SHIELD:
    case EID::DROP_RELIC3:
    case EID::COLOR_BOMB:
      return static_cast<int>(EColor::NONE);
    default:
      return chosen.color != static_cast<int>(EColor::NONE) ? static_cast<int>(EColor::NONE) : baseColor;
  }
}

}  // namespace game

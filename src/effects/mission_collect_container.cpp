/*
 * Loads rows of sprites keyed by block kind from a JSON settings table and hands out one by kind
 * and index. LoadTable parses through the table cache and replaces the rows held so far;
 * GetSpriteOrNull then searches them in order, and finds nothing while there are none.
 */
#include "effects/mission_collect_container.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "foundation/eid.h"
#include "foundation/json_fields.h"
#include "foundation/resource_loader.h"
#include "foundation/table_cache.h"

namespace game {
namespace {

struct MissionSpriteTable {
  std::vector<MissionSprite> rows;

  static std::optional<MissionSpriteTable> FromJson(const nlohmann::json& json, std::string_view file,
                                                    std::string& problem) {
    MissionSpriteTable table;
    engine::BoundedLog missing(engine::LogLevel::Error, std::string(file));
    const bool read = ReadEachEntry(json, "missionSprites", file, problem, [&](JsonFields& entry) {
      MissionSprite row;
      std::string id;
      std::vector<std::string> names;
      if (!entry.OnlyKeys({"name", "ID", "values"})) return false;
      entry.Text("name", row.name);
      entry.Text("ID", id);
      entry.TextArray("values", names);
      if (!entry.Ok()) return false;
      // The file gives the kind as text; an unknown name rejects this row, and nothing of it
      // reaches the table.
      const std::optional<EID> kind = EIDFromName(id);
      if (!kind) return entry.Fail(entry.EntryName("ID"), "is no block kind");
      row.ID = static_cast<int>(*kind);
      for (std::size_t i = 0; i < names.size(); ++i) {
        SpriteSlot sprite = SpriteSlot::ForName(names[i]);
        if (sprite.Missing()) {
          missing.Write(std::string(file) + ": " + entry.EntryName("values") + "[" + std::to_string(i) +
                        "]: no sprite " + engine::QuotedExcerpt(names[i]) + "; that item flies without a picture");
        }
        // A slot without a sprite is still added, because its position is the index: leaving it
        // out would shift the later pictures down by one.
        row.values.push_back(std::move(sprite));
      }
      table.rows.push_back(std::move(row));
      return true;
    });
    if (!read) return std::nullopt;
    return table;
  }
};

}  // namespace

bool MissionCollectContainer::LoadTable(std::string_view settingsPath) {
  auto table = TableCache::Of(world()).Load<MissionSpriteTable>(settingsPath, "the mission items fly without a picture",
                                                                IfMissing::Log);
  // A failed load also empties the rows of an earlier one, so no old pictures stay behind.
  missionSprites = table ? std::move(table->rows) : std::vector<MissionSprite>{};
  return table.has_value();
}

engine::SpritePtr MissionCollectContainer::GetSpriteOrNull(int id, int index) const {
  if (index < 0) return nullptr;
  for (const MissionSprite& row : missionSprites) {
    // A row that is too short does not end the search: index 2 needs three values, and a later row
    // of the same kind may have them.
    if (row.ID == id && static_cast<int>(row.values.size()) > index) {
      return row.values[static_cast<std::size_t>(index)].Get();
    }
  }
  return nullptr;
}

}  // namespace game

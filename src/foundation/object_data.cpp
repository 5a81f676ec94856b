/*
 * Each entry is read into a fresh row and kept only if all four fields read well, so one bad entry
 * costs just itself; a failure of the whole read returns nothing instead of a partial list.
 */
#include "foundation/object_data.h"

#include <nlohmann/json.hpp>

#include "foundation/json_fields.h"

namespace game {

std::optional<ObjectDataList> ObjectDataList::FromJson(const nlohmann::json& json, std::string_view file,
                                                       std::string& problem) {
  ObjectDataList list;
  const bool read = ReadEachEntry(json, "objectDatas", file, problem, [&](JsonFields& entry) {
    ObjectData row;
    entry.Int("id", row.id);
    entry.Int("depth", row.depth);
    entry.Int("color", row.color);
    entry.Int("itemKind", row.itemKind);
    if (!entry.Ok()) return false;
    list.objectDatas.push_back(row);
    return true;
  });
  if (!read) return std::nullopt;
  return list;
}

}  // namespace game

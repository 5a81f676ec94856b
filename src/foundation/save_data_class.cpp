/*
 * Turns the player's record into payload text and back, with the tables of player_fields deciding
 * names, order and ranges. Reading fills a local record and hands it out only after every field
 * and star count has passed.
 */
#include "foundation/save_data_class.h"

#include <nlohmann/json.hpp>

#include "foundation/data_container.h"
#include "foundation/json_fields.h"

namespace game {

std::string SaveDataClass::ToJson() const {
  // ordered_json keeps the insertion order; the plain json type would sort the keys by name.
  nlohmann::ordered_json json;
  for (const PlayerField field : kPayloadOrder) {
    json[std::string(InfoOf(field).payloadName)] = Get(field);
    if (field == PlayerField::ItemColor) json["_levelStarCount"] = _levelStarCount;
  }
  return json.dump();
}

std::optional<SaveDataClass> SaveDataClass::FromJson(std::string_view text, std::string& problem) {
  // With exceptions off, malformed text comes back as a discarded value instead of a throw.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    problem = "not valid JSON";
    return std::nullopt;
  }
  SaveDataClass data;
  JsonFields fields(json, "");
  // Fields are looked up by name, so their order in the text is irrelevant; the table's order
  // decides which fault is reported first.
  for (const PlayerFieldInfo& info : kPlayerFields) {
    int value = 0;
    if (!fields.Int(info.payloadName, value)) break;
    if (value < info.lowest || value > info.highest) {
      fields.Fail(std::string(info.payloadName) + " = " + std::to_string(value),
                  "expected " + std::to_string(info.lowest) + " to " + std::to_string(info.highest));
      break;
    }
    data.Set(info.field, value);
  }
  if (fields.Ok() && fields.IntArray("_levelStarCount", data._levelStarCount)) {
    if (data._levelStarCount.size() > static_cast<std::size_t>(kTotalStage)) {
      fields.Fail("_levelStarCount", "holds " + std::to_string(data._levelStarCount.size()) +
                                         " stages, expected up to " + std::to_string(kTotalStage));
    }
    // Ok() in the condition skips the loop for an overlong list and ends it at the first bad
    // entry.
    for (std::size_t k = 0; fields.Ok() && k < data._levelStarCount.size(); ++k) {
      const int stars = data._levelStarCount[k];
      if (stars < 0 || stars > 3) {
        fields.Fail("_levelStarCount[" + std::to_string(k) + "] = " + std::to_string(stars), "expected 0 to 3 stars");
      }
    }
  }
  if (!fields.Ok()) {
    problem = fields.Problem();
    return std::nullopt;
  }
  return data;
}

}  // namespace game

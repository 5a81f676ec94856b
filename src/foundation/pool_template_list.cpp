/*
 * Builds a PoolTemplateList from JSON, checking types first, then that the two name lists pair up,
 * then that no copy count is negative. The first check that fails fills the problem text and
 * yields nothing, so a caller never receives a half-read list.
 */
#include "foundation/pool_template_list.h"

#include <nlohmann/json.hpp>

#include "foundation/json_fields.h"

namespace game {
namespace {

// Appends to `out` as it goes, so a bad entry leaves the earlier ones behind; FromJson drops the
// whole list in that case. An empty array is accepted.
bool ReadTexts(const nlohmann::json& json, std::string_view key, std::vector<std::string>& out, std::string& problem) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_array()) {
    problem = std::string(key) + ": missing or not an array of texts";
    return false;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    if (!(*it)[i].is_string()) {
      problem = std::string(key) + "[" + std::to_string(i) + "] = " + DescribeJson((*it)[i]) + ": expected a text";
      return false;
    }
    out.push_back((*it)[i].get<std::string>());
  }
  return true;
}

}  // namespace

std::optional<PoolTemplateList> PoolTemplateList::FromJson(const nlohmann::json& json, std::string_view,
                                                           std::string& problem) {
  PoolTemplateList list;
  JsonFields fields(json, "");
  fields.IntArray("_amountToBuffer", list._amountToBuffer);
  fields.Int("_defaultBufferAmount", list._defaultBufferAmount);
  if (!fields.Ok()) {
    problem = fields.Problem();
    return std::nullopt;
  }
  if (!ReadTexts(json, "_objectPrefabs", list._objectPrefabs, problem) ||
      !ReadTexts(json, "_objectParents", list._objectParents, problem)) {
    return std::nullopt;
  }
  // Prefabs and parents are matched by position, so 3 templates with 2 parents are refused.
  // _amountToBuffer is left out of this comparison because it may be shorter.
  if (list._objectParents.size() != list._objectPrefabs.size()) {
    problem = "_objectParents: " + std::to_string(list._objectParents.size()) + " parents for " +
              std::to_string(list._objectPrefabs.size()) + " templates, expected one each";
    return std::nullopt;
  }
  // Zero copies is a valid amount; only values below 0 are refused, with the index named.
  for (std::size_t i = 0; i < list._amountToBuffer.size(); ++i) {
    if (list._amountToBuffer[i] < 0) {
      problem = "_amountToBuffer[" + std::to_string(i) + "] = " + std::to_string(list._amountToBuffer[i]) +
                ": a copy count is never negative";
      return std::nullopt;
    }
  }
  if (list._defaultBufferAmount < 0) {
    problem =
        "_defaultBufferAmount = " + std::to_string(list._defaultBufferAmount) + ": a copy count is never negative";
    return std::nullopt;
  }
  return list;
}

}  // namespace game

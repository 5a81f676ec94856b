#pragma once
// The "ObjectData" table: a kind with its layer, colour and item kind. Kept loadable and
// searchable; play does not read it.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ObjectData {
 public:
  int id = 0;
  int depth = 0;
  int color = 0;
  int itemKind = 0;
};

class ObjectDataList {
 public:
  std::vector<ObjectData> objectDatas;

  // Rows with a missing or mistyped field are logged and left out.
  static std::optional<ObjectDataList> FromJson(const nlohmann::json& json, std::string_view file,
                                                std::string& problem);
};

}  // namespace game

#pragma once
// One row of the "BlockData" rule table as written in the file: the kind and layer by name
// and the twelve rule flags. The data container turns each row into a shared BlockProperty.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/block_property.h"
#include "foundation/eid.h"

namespace game {

class ObstacleData {
 public:
  std::string id;     // an EID member name ("OAK"), or its value in decimal
  std::string depth;  // an EDepth member name
  bool swap = false;
  bool drop = false;
  bool colorPop = false;
  bool bombPop = false;
  bool sidePop = false;
  bool sideColorPop = false;
  bool sideBombPop = false;
  bool isBreak = false;
  bool AnotherDrop = false;
  bool AnotherPop = false;
  bool AnotherSwap = false;
  bool AntiBomb = false;

  // The kind named by `id`: a member name (case-sensitive) or a decimal member value.
  static std::optional<EID> ParseKind(std::string_view text);
  // The rule record this row describes (the row's names are checked when it is read).
  BlockProperty ToProperty() const;
};

class ObstacleDataList {
 public:
  std::vector<ObstacleData> obstacleDatas;

  // Rows whose kind or layer names no member, or whose fields have the wrong type, are logged
  // and left out; nothing when the file holds no "obstacleDatas" array.
  static std::optional<ObstacleDataList> FromJson(const nlohmann::json& json, std::string_view file,
                                                  std::string& problem);
};

}  // namespace game

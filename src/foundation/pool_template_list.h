#pragma once
// A scene's pool set-up as kept in assets/settings/: the template names, the object each
// template's copies go under, and how many copies are made in advance.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class PoolTemplateList {
 public:
  std::vector<std::string> _objectPrefabs;  // template names, matched exactly
  std::vector<std::string> _objectParents;  // one object name per template
  std::vector<int> _amountToBuffer;         // may be shorter than the templates
  int _defaultBufferAmount = 3;

  static std::optional<PoolTemplateList> FromJson(const nlohmann::json& json, std::string_view file,
                                                  std::string& problem);
};

}  // namespace game

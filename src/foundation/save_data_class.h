#pragma once
// The cloud-save payload: every field of the player's record (the games-service flag always 0)
// and the stars of stages 1 to n, as one flat JSON record. A payload read from outside is
// checked whole before any of it is used: a wrong type, a value out of its range or a missing
// field rejects it.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/player_fields.h"

namespace game {

class SaveDataClass {
 public:
  std::array<int, kPlayerFieldCount> fields{};
  // Element k: the stars of stage k + 1 (0 for a stage without stars).
  std::vector<int> _levelStarCount;

  int Get(PlayerField field) const { return fields[static_cast<std::size_t>(field)]; }
  void Set(PlayerField field, int value) { fields[static_cast<std::size_t>(field)] = value; }

  // Compact JSON, the fields in the payload's order.
  std::string ToJson() const;
  // The record of a payload's text, or nothing with `problem` naming the first fault.
  static std::optional<SaveDataClass> FromJson(std::string_view text, std::string& problem);
};

}  // namespace game

#pragma once
// Marks an enumeration field as a set of flags for the scene editor, which shows it as a list of
// check boxes instead of a single choice. It carries nothing and does nothing in the game.

namespace game {

struct EnumMask {
  constexpr EnumMask() = default;
};

}  // namespace game

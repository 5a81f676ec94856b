#pragma once
// The numbered sounds animation events ask for (AnimationListener.Play): the clip each number
// names; the sound manager plays them by name.

#include <string_view>

namespace game {

// The clip name of sound number n of the animation events' table ("DailyBonus" is 0, "RelicDrop"
// 63, "RouletteClap" 71); empty for 25 and for numbers outside 0 to 71.
std::string_view NumberedSoundName(int n);

}  // namespace game

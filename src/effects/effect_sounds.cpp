/*
 * Turns the sound number carried by an animation event into the name of a clip. The names sit in
 * one constant array whose position is the number, so a lookup is a range check followed by an
 * index, with no search and no state that changes between calls. The order of the array is
 * therefore a contract with the events: a name inserted or removed in the middle gives every later
 * number a different sound, while a new name at the end leaves the existing numbers alone.
 */
#include "effects/effect_sounds.h"

#include <array>

namespace game {
namespace {

// Sound numbers of the animation events, in order; 25 names no clip.
constexpr std::array<std::string_view, 72> kNumberedSounds{"DailyBonus",
                                                           "GetCoin",
                                                           "StarBoxComing",
                                                           "StarBoxClose",
                                                           "StarBoxGetItem",
                                                           "Popup",
                                                           "PopupShop",
                                                           "ButtonPush",
                                                           "MissionPopupOpen",
                                                           "MissionPopupClose",
                                                           "BlockTouch",
                                                           "BlockSwap",
                                                           "BlockDrop",
                                                           "BlockDestroy",
                                                           "BlockCreateItem",
                                                           "BombDirect",
                                                           "BombX",
                                                           "BombCircle",
                                                           "BombCross",
                                                           "BombBigCross",
                                                           "BombBigX",
                                                           "BombDoubleCircle",
                                                           "BombRainbow",
                                                           "BombDoubleRainbow",
                                                           "ComboMatch",
                                                           "",
                                                           "Hint",
                                                           "GetStarInPlay",
                                                           "UseHammer",
                                                           "UseShuffle",
                                                           "ClearFirework",
                                                           "ClearBravo",
                                                           "ClearStar",
                                                           "ClearPopup",
                                                           "FailPopup",
                                                           "ShowFiveCount",
                                                           "GetFiveCount",
                                                           "CollectRelic",
                                                           "CheckMissionClear",
                                                           "Oak",
                                                           "Box",
                                                           "Sand",
                                                           "Floor",
                                                           "StoneFloor",
                                                           "ColorCup",
                                                           "Bubble",
                                                           "Prison",
                                                           "Ice",
                                                           "Lamp",
                                                           "Nelumbo",
                                                           "GiftBox",
                                                           "Band",
                                                           "BigGoldBox",
                                                           "ChangeChameleon",
                                                           "ColorBox",
                                                           "Lava",
                                                           "TimeBombNoTime",
                                                           "TimeBomb",
                                                           "SuperBomb",
                                                           "GoldMine",
                                                           "Pick",
                                                           "BigEntrails",
                                                           "Gear",
                                                           "RelicDrop",
                                                           "RouletteSpin",
                                                           "RouletteItem",
                                                           "IntroSFX",
                                                           "Lemon",
                                                           "GiftBoxOpen",
                                                           "PlayButtonPush",
                                                           "StageButtonPush",
                                                           "RouletteClap"};

}  // namespace

// The returned view points into a string literal, which lives as long as the program, so a caller
// may keep it without copying the text. A number outside the table gives a default view, whose
// data() is null, so test the result with empty() and not by its pointer. The array's declared
// size of 72 is the bound used here: a longer list of names fails to compile, while a shorter one
// compiles and leaves its last positions as empty views.
std::string_view NumberedSoundName(int n) {
  // Both ends are tested as int, because the size is unsigned and a mixed comparison would convert
  // n instead. The upper test uses >= since the last valid number is one less than the size: 71
  // passes and 72 returns the empty view, as does -1 through the first test.
  if (n < 0 || n >= static_cast<int>(kNumberedSounds.size())) return {};
  // The index operator of std::array does no required range check of its own, so this line relies
  // on the test above having run; only then does the cast keep the value, as -1 would become an
  // enormous position. For example, 22 gives "BombRainbow", the clip LineRendererManager::Start
  // plays by name.
  return kNumberedSounds[static_cast<std::size_t>(n)];
}

}  // namespace game

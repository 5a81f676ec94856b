/*
 * Reads animation timings from JSON over the defaults of PopupTimings. Load fetches the text and
 * hands it to FromJson, which starts from a default object and overwrites the entries that pass
 * their range check. Problems are logged as warnings and never stop the load, so the caller gets a
 * usable set of values in every case.
 */
#include "scenes/popup_timings.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace game {
namespace {

// The kept argument is the value still in force, already turned into text, so the log shows what
// the game will really use.
void Problem(std::string_view key, std::string_view why, const std::string& kept) {
  engine::Log::Warning(std::string(PopupTimings::kResource) + ": '" + std::string(key) + "' " + std::string(why) +
                       "; " + kept + " is used");
}

void ReadSeconds(const nlohmann::json& root, std::string_view key, float& out) {
  const auto it = root.find(key);
  // An absent key is no error: the default stays and nothing is logged.
  if (it == root.end()) return;
  // The type test has to come first, because get throws on a value of another type. Zero is
  // refused, so 0 keeps the default while 10 is still accepted.
  if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() <= 0.0 || it->get<double>() > 10.0) {
    Problem(key, "must be seconds above 0 and at most 10", std::to_string(out));
    return;
  }
  out = it->get<float>();
}

void ReadMoves(const nlohmann::json& root, std::string_view key, int& out) {
  const auto it = root.find(key);
  if (it == root.end()) return;
  // Only JSON integers pass, so 5 is accepted but 5.0 is not. The range is checked as long long
  // before narrowing to int, so a large number is refused instead of wrapping into range. Unlike
  // seconds, 0 is allowed.
  if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 20) {
    Problem(key, "must be a whole number of moves from 0 to 20", std::to_string(out));
    return;
  }
  out = it->get<int>();
}

}  // namespace

PopupTimings PopupTimings::FromJson(std::string_view json) {
  PopupTimings t;
  // With exceptions turned off, broken JSON gives a discarded value, which is not an object.
  // Syntax errors and a valid non-object such as an array therefore both end in the warning below.
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (!root.is_object()) {
    engine::Log::Warning(std::string(kResource) + " is not a JSON object; every screen animation keeps its own timing");
    return t;
  }
  // Pairs each JSON key with the address of its field in t. A new timing in seconds needs a line
  // here, or its entry in the file is ignored. The first element is spelled std::pair so that the
  // type of the whole list can be deduced. Entries are checked one by one, so a bad one leaves the
  // others in effect.
  for (auto [key, value] : {std::pair{"popupOpen", &t.popupOpen},
                            {"popupClose", &t.popupClose},
                            {"curtainClose", &t.curtainClose},
                            {"curtainOpen", &t.curtainOpen},
                            {"goalOpen", &t.goalOpen},
                            {"goalClose", &t.goalClose},
                            {"movePlusLead", &t.movePlusLead},
                            {"movePlusInterval", &t.movePlusInterval},
                            {"movePlusTail", &t.movePlusTail},
                            {"moveWarningShow", &t.moveWarningShow},
                            {"shuffleShow", &t.shuffleShow},
                            {"comboShow", &t.comboShow},
                            {"coinCount", &t.coinCount},
                            {"coinBurst", &t.coinBurst},
                            {"moveCounterWarning", &t.moveCounterWarning},
                            {"offerShow", &t.offerShow},
                            {"offerImpact", &t.offerImpact},
                            {"tutorialHandClick", &t.tutorialHandClick},
                            {"tutorialCharacterGesture", &t.tutorialCharacterGesture},
                            {"clearCeremonyLead", &t.clearCeremonyLead},
                            {"clearOverlayEnd", &t.clearOverlayEnd},
                            {"clearStarLead", &t.clearStarLead},
                            {"clearStarInterval", &t.clearStarInterval},
                            {"clearStarTail", &t.clearStarTail},
                            {"clearBoxShow", &t.clearBoxShow},
                            {"clearButtonsShow", &t.clearButtonsShow},
                            {"chestEnter", &t.chestEnter},
                            {"chestOpening", &t.chestOpening}}) {
    ReadSeconds(root, key, *value);
  }
  ReadMoves(root, "movePlusMovesReward", t.movePlusMovesReward);
  ReadMoves(root, "movePlusMovesContinue", t.movePlusMovesContinue);
  return t;
}

PopupTimings PopupTimings::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(kResource);
  if (!text) {
    engine::Log::Warning(std::string(kResource) + " is missing; every screen animation keeps its own timing");
    return {};
  }
  return FromJson(*text);
}

}  // namespace game

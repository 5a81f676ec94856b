/*
 * Reads prices and prizes from a JSON text over a set of built-in values. Load fetches the text
 * and passes it to FromJson, which starts from the defaults and lets each reader replace its own
 * entry. A reader leaves its entry alone when the key is absent or the value is bad, so one
 * mistake does not affect the others.
 */
#include "scenes/reward_settings.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace game {
namespace {

void Problem(std::string_view key, std::string_view why) {
  engine::Log::Warning(std::string(RewardSettings::kResource) + ": '" + std::string(key) + "' " + std::string(why) +
                       "; the built-in value is used");
}

// The range is checked in the wide type before narrowing, so 3000000000 is refused rather than
// wrapped. Fractions and strings are refused too, even 3.0 or "3".
std::optional<int> Whole(const nlohmann::json& value, int lowest, int highest) {
  if (!value.is_number_integer()) return std::nullopt;
  const long long v = value.get<long long>();
  if (v < lowest || v > highest) return std::nullopt;
  return static_cast<int>(v);
}

// An absent key is not a problem and is passed over without a log line.
void ReadNumber(const nlohmann::json& root, std::string_view key, int lowest, int highest, int& out) {
  const auto it = root.find(key);
  if (it == root.end()) return;
  const std::optional<int> v = Whole(*it, lowest, highest);
  if (!v) {
    Problem(key, "must be a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
    return;
  }
  out = *v;
}

template <std::size_t N>
void ReadList(const nlohmann::json& root, std::string_view key, std::array<int, N>& out) {
  const auto it = root.find(key);
  if (it == root.end()) return;
  // Filled aside and copied only when the whole list is good: [30, 50, -1] changes none of the
  // three amounts.
  std::array<int, N> read{};
  bool good = it->is_array() && it->size() == N;
  for (std::size_t i = 0; good && i < N; ++i) {
    const std::optional<int> v = Whole((*it)[i], 0, RewardSettings::kMostCoins);
    good = v.has_value();
    if (good) read[i] = *v;
  }
  if (!good) {
    Problem(key, "must be a list of " + std::to_string(N) + " coin amounts from 0 to " +
                     std::to_string(RewardSettings::kMostCoins));
    return;
  }
  out = read;
}

}  // namespace

RewardSettings RewardSettings::FromJson(std::string_view json) {
  RewardSettings r;
  // With exceptions turned off, broken JSON yields a discarded value, which is not an object and
  // so takes the same way out below.
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (!root.is_object()) {
    engine::Log::Warning(std::string(kResource) + " is not a JSON object; every price and prize is the built-in one");
    return r;
  }
  ReadList(root, "boosterPackPrice", r.boosterPackPrice);
  ReadList(root, "starChestGold", r.starChestGold);
  ReadNumber(root, "starChestNeedStars", 0, 3, r.starChestNeedStars);
  ReadNumber(root, "failRewardCoins", 0, kMostCoins, r.failRewardCoins);
  return r;
}

RewardSettings RewardSettings::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(kResource);
  if (!text) {
    engine::Log::Warning(std::string(kResource) + " is missing; every price and prize is the built-in one");
    return {};
  }
  return FromJson(*text);
}

}  // namespace game

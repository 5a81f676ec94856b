/*
 * Holds the parts of resource loading that do not depend on the record type: number padding, JSON
 * parsing with a logged failure, and the stage file write behind SaveMapInfo.
 */
#include "foundation/resource_loader.h"

#include <filesystem>

#include "engine/resources/json_text.h"

namespace game {

std::string FourDigits(int number) {
  // Widened before negating, because the negative of INT_MIN does not fit an int.
  const long long magnitude = number < 0 ? -static_cast<long long>(number) : number;
  std::string digits = std::to_string(magnitude);
  // The sign is added after padding and does not count as a digit: -7 becomes "0007", then
  // "-0007". 12345 stays as it is.
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return number < 0 ? "-" + digits : digits;
}

std::optional<nlohmann::json> ParseResourceJson(std::string_view file, std::string_view text,
                                                std::string_view fallback) {
  nlohmann::json json = engine::ParseJsonText(text);
  if (json.is_discarded()) {
    engine::Log::Error(std::string(file) + ": not valid JSON; " + std::string(fallback));
    return std::nullopt;
  }
  return json;
}

namespace detail {

bool SaveStageFile(std::string_view contents, int stageNum) {
  const std::filesystem::path file = FourDigits(stageNum) + ".json";
  if (engine::Resources::WriteFile(file, contents)) return true;
  engine::Log::Error("stage " + std::to_string(stageNum) + " was not saved to \"" + file.string() + "\"");
  return false;
}

}  // namespace detail
}  // namespace game

#pragma once
// Reads a record of type T from a JSON text resource, and writes the editor's stage files.
// T provides `static std::optional<T> FromJson(const nlohmann::json&, std::string_view file,
// std::string& problem)`, which checks types and ranges and names the bad entry.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace game {

// A number the way resource names carry it: at least four digits ("0012", "-0001").
std::string FourDigits(int number);

// The JSON of a resource's text, or nothing with a log line "<file>: <problem>; <fallback>".
std::optional<nlohmann::json> ParseResourceJson(std::string_view file, std::string_view text,
                                                std::string_view fallback);

// Whether an absent resource is worth a log line: stage and tutorial files may be absent.
enum class IfMissing { Silent, Log };

template <class T>
class ResourceLoader {
 public:
  // The record of the resource at `filename` (path without extension), or nothing. When the
  // resource is present but unusable, a log line names the file, the entry and `fallback`
  // (what the caller does instead); an absent one is logged only when asked.
  static std::optional<T> LoadResource(std::string_view filename, std::string_view fallback = "it is ignored",
                                       IfMissing ifMissing = IfMissing::Silent) {
    const std::optional<std::string> text = engine::Resources::LoadText(filename);
    if (!text) {
      if (ifMissing == IfMissing::Log)
        engine::Log::Error(std::string(filename) + ": missing; " + std::string(fallback));
      return std::nullopt;
    }
    return FromText(filename, *text, fallback);
  }

  // The record of a resource's text, with the same checks and log line as LoadResource.
  static std::optional<T> FromText(std::string_view filename, std::string_view text,
                                   std::string_view fallback = "it is ignored") {
    const std::optional<nlohmann::json> json = ParseResourceJson(filename, text, fallback);
    if (!json) return std::nullopt;
    std::string problem;
    std::optional<T> record = T::FromJson(*json, filename, problem);
    if (!record) engine::Log::Error(std::string(filename) + ": " + problem + "; " + std::string(fallback));
    return record;
  }

  // Writes `contents` to "<stageNum in four digits>.json" in the working folder, creating or
  // replacing it at once (a failed write leaves the old file whole). False, logged, on failure.
  static bool SaveMapInfo(std::string_view contents, int stageNum);
};

namespace detail {
bool SaveStageFile(std::string_view contents, int stageNum);
}  // namespace detail

template <class T>
bool ResourceLoader<T>::SaveMapInfo(std::string_view contents, int stageNum) {
  return detail::SaveStageFile(contents, stageNum);
}

}  // namespace game

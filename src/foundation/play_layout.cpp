/*
 * Keeps one shared layout for the play screen and derives the camera's scale and offset from it.
 * Load replaces the shared value with a fully checked layout or with the defaults, never with a
 * half-read one. PixelsPerUnit is the base of the other two calculations, so the camera's height
 * and the window's offset always agree on the scale.
 */
#include "foundation/play_layout.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace game {
namespace {

constexpr std::string_view kFile = "settings/play_layout";

PlayLayout& Shared() {
  static PlayLayout layout;
  return layout;
}

// The range is tested on the double, before narrowing; on failure `out` keeps its old value.
bool ReadNumber(const nlohmann::json& value, float& out) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  if (!std::isfinite(number) || number < 0.0 || number > 100000.0) return false;
  out = static_cast<float>(number);
  return true;
}

}  // namespace

std::optional<PlayLayout> PlayLayout::FromJson(std::string_view json, std::string& problem) {
  // With exceptions off, malformed text gives a discarded value instead of a throw.
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    problem = "is not a JSON object";
    return std::nullopt;
  }
  PlayLayout layout;
  if (auto it = root.find("canvas"); it != root.end()) {
    const bool pair = it->is_array() && it->size() == 2 && ReadNumber((*it)[0], layout.canvasWidth) &&
                      ReadNumber((*it)[1], layout.canvasHeight);
    // ReadNumber accepts 0, but the canvas sides are divisors later, so they need at least one
    // pixel.
    if (!pair || layout.canvasWidth < 1.f || layout.canvasHeight < 1.f) {
      problem = "canvas is not [width, height] in pixels";
      return std::nullopt;
    }
  }
  for (auto [key, field] : {std::pair{"hudBand", &layout.hudBand}, std::pair{"boosterBand", &layout.boosterBand},
                            std::pair{"sideMargin", &layout.sideMargin}}) {
    auto it = root.find(key);
    if (it != root.end() && !ReadNumber(*it, *field)) {
      problem = std::string(key) + " is not a number of pixels from 0 up";
      return std::nullopt;
    }
  }
  // Checked after all fields are read, because an absent key keeps its default and must still fit
  // the given canvas.
  if (layout.hudBand + layout.boosterBand >= layout.canvasHeight) {
    problem = "hudBand and boosterBand leave no room for the board";
    return std::nullopt;
  }
  if (2.f * layout.sideMargin >= layout.canvasWidth) {
    problem = "sideMargin leaves no room for the board";
    return std::nullopt;
  }
  return layout;
}

void PlayLayout::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(kFile);
  if (!text) {
    engine::Log::Error(std::string(kFile) + ": missing; the play screen keeps its built-in layout");
    Shared() = PlayLayout{};
    return;
  }
  std::string problem;
  const std::optional<PlayLayout> layout = FromJson(*text, problem);
  if (!layout) {
    engine::Log::Error(std::string(kFile) + ": " + problem + "; the play screen keeps its built-in layout");
    Shared() = PlayLayout{};
    return;
  }
  Shared() = *layout;
}

const PlayLayout& PlayLayout::Current() {
  return Shared();
}

void PlayLayout::SetCurrent(const PlayLayout& layout) {
  Shared() = layout;
}

float PlayLayout::PixelsPerUnit(float windowSide) const {
  const float across = canvasWidth - 2.f * sideMargin;
  const float down = canvasHeight - hudBand - boosterBand;
  return std::min(across, down) / std::max(windowSide, 1e-3f);
}

// For 9 units the reference is 480 / 57.6 = 8.33. A 1080 x 2400 screen has aspect 0.45 against the
// canvas's 0.5625, so the height grows by 1.25 to 10.42 and the visible width stays the same.
float PlayLayout::CameraHalfHeight(float windowSide, int width, int height) const {
  const float reference = canvasHeight / 2.f / PixelsPerUnit(windowSide);
  if (width <= 0 || height <= 0) return reference;
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const float canvasAspect = canvasWidth / canvasHeight;
  return aspect >= canvasAspect ? reference : reference * canvasAspect / aspect;
}

// Half the difference of the bands: (307.2 - 112.8) / 2 = 97.2 pixels, or 1.69 units at 57.6. It
// turns negative when the booster band is the taller one.
float PlayLayout::WindowBelowCamera(float windowSide) const {
  return (hudBand - boosterBand) / 2.f / PixelsPerUnit(windowSide);
}

}  // namespace game

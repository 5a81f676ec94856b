#pragma once
// Colour against a position from 0 to 1, given by colour keys and alpha keys: linear between
// two keys, the first key's value before it and the last key's after it. A line's colours run
// along it through one of these.

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct GradientColorKey {
  Color color = Color::White();  // its alpha is not used
  float time = 0.f;
};

struct GradientAlphaKey {
  float alpha = 1.f;
  float time = 0.f;
};

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
  }

  // Keys in any order; they are kept sorted by time.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
  // Without colour keys white, without alpha keys opaque.
  bool IsEmpty() const { return colorKeys_.empty() && alphaKeys_.empty(); }

  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine

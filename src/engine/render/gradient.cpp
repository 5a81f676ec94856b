/*
 * Evaluates colour and alpha separately, each by its own sorted key list, and joins the results.
 * SetKeys does the sorting that Sample relies on.
 */
#include "engine/render/gradient.h"

#include <algorithm>

namespace engine {
namespace {

template <class Key, class Value, class Read>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Read read) {
  if (keys.empty()) return fallback;
  if (time <= keys.front().time) return read(keys.front());
  if (time >= keys.back().time) return read(keys.back());
  // Finds the first key later than time. The checks above ensure that it exists and has a key
  // before it. With keys at 0 and 0.5, time 0.2 gives f = 0.4.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.time - a.time;
  const float f = span > 0.f ? (time - a.time) / span : 1.f;
  return mathf::Lerp(read(a), read(b), f);
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
  // Stable, so keys with equal times keep their given order and can form a hard step.
  std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
  Color color = Sample(colorKeys_, time, Color::White(), [](const GradientColorKey& k) { return k.color; });
  // Replaces whatever alpha the colour keys carried.
  color.a = Sample(alphaKeys_, time, 1.f, [](const GradientAlphaKey& k) { return k.alpha; });
  return color;
}

}  // namespace engine

#pragma once
// A value against time given by keys with tangents: cubic Hermite between two keys, the first
// key's value before it and the last key's value after it. Flights, spins and animator tracks
// read their shapes from these.

#include <vector>

namespace engine {

// A key of a curve. Tangents are slopes in value per second.
struct Keyframe {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;
  float outTangent = 0.f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time, and a later key at the time of an earlier
  // one is dropped.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // The same two points with flat tangents: the value eases out of the first and into the second.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  // Index of the new key, or -1 when a key at that time exists already (it is kept).
  int AddKey(Keyframe key);
  void RemoveKey(int index);
  // Replaces every key, as the constructor takes them.
  void SetKeys(std::vector<Keyframe> keys);
  void ClearKeys() { keys_.clear(); }

  const std::vector<Keyframe>& Keys() const { return keys_; }
  int Length() const { return static_cast<int>(keys_.size()); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine

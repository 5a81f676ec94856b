/*
 * Keeps positions, colours and areas as plain floats that are copied by value and never checked,
 * so dividing by zero yields infinities or NaN rather than an error. The arithmetic operators
 * return new values; only the compound ones change their left side. The interpolation helpers
 * blend a and b by a fraction, component by component, while MoveTowards advances by a distance.
 */
#pragma once
// Small value types of the 2D world: vectors, colours, rectangles and float helpers.

#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0.f;
  float y = 0.f;

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Exact comparison, component by component: values that differ by a rounding error are unequal,
  // and Approximately is the tolerant test for single floats.
  constexpr bool operator==(const Vector2&) const = default;
  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};

struct Vector3 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
  // Sets z to 0, so a Vector3 that passes through xy() and back loses its depth.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {}  // NOLINT: implicit like a 2D engine
  constexpr Vector2 xy() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;
  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  static constexpr Vector3 One() { return {1.f, 1.f, 1.f}; }
  static constexpr Vector3 Zero() { return {0.f, 0.f, 0.f}; }
};

// Starts as opaque white, unlike the vectors, which start at zero.
struct Color {
  float r = 1.f;
  float g = 1.f;
  float b = 1.f;
  float a = 1.f;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
};

struct Rect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;
  // All four edges count as inside, so a point on the border shared by two rectangles is in both.
  // A negative width or height contains nothing.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

namespace mathf {
inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.f;
inline constexpr float kRad2Deg = 180.f / kPi;

// lo must not be greater than hi; std::clamp is undefined otherwise.
inline float Clamp(float v, float lo, float hi) {
  return std::clamp(v, lo, hi);
}
inline float Clamp01(float v) {
  return std::clamp(v, 0.f, 1.f);
}
// Holds t within 0 to 1, so Lerp(10, 20, 1.5) stays at 20, where LerpUnclamped goes on to 25.
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
  t = Clamp01(t);
  return a + (b - a) * t;
}
inline Color Lerp(Color a, Color b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  Vector3 d = target - current;
  float dist = d.Magnitude();
  // Returns the target itself once it is within reach, so steps of 3 from 0 to 10 give 3, 6, 9, 10
  // without overshooting. The zero test matters for a negative maxDelta, where the first test
  // fails and the division below would be by zero.
  if (dist <= maxDelta || dist == 0.f) return target;
  return current + d / dist * maxDelta;
}
}  // namespace mathf

}  // namespace engine

#pragma once

#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace engine {

// Space is left-handed: x right, y up, z forward. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265F;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// A colour with straight alpha, each part from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// "#rgb", "#rrggbb", "#rrggbbaa" or a common name such as "red"; throws on anything else.
  static Color Parse(std::string_view text);
  static bool TryParse(std::string_view text, Color& color);
  static constexpr Color Bytes(float r, float g, float b, float a = 255) {
    return {r / 255, g / 255, b / 255, a / 255};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  Vec2 min, max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5F; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

// Conversions saturate, and NaN gives 0. `ToInt` cuts toward zero; `RoundToInt` takes halves to the even side.
int ToInt(double value);
std::int64_t ToLong(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// Whole division that throws on a zero divisor, and sums and products that saturate.
int Divide(int dividend, int divisor);
int Remainder(int dividend, int divisor);
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

/// Unlike `std::clamp`, defined when `low` exceeds `high`; NaN gives `low`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return !(value >= low) ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// Interpolates with `t` held within 0 and 1.
template <class T>
T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  return from + (to - from) * Clamp01(t);
}
Color Lerp(Color from, Color to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
/// The zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
float AngleBetween(Vec3 a, Vec3 b);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// One step of a critically damped approach that takes about `smoothTime`.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// Roll about z, then pitch about x, then yaw about y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z to `forward`; none for the zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace engine

/*
 * Holds the numeric ground rules: conversions that saturate, colours read from text, and motion
 * and rotation helpers that define their degenerate cases. Whole-number arithmetic is done in a
 * wider type and narrowed through one saturating conversion. Colour names and hex text share one
 * parser. Rotations treat the columns of a matrix as the turned x, y and z axes, and the
 * conversions to and from angles must keep the same turn order.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <limits>
#include <map>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-5F;

// NaN goes first, as it fails both comparisons and would reach the cast. The upper test needs
// `>=`: the largest 64-bit integer rounds up to 2^63 as a double, so `>` would let 2^63 through to
// a cast that overflows.
template <class T>
T Saturate(double value) {
  using Limits = std::numeric_limits<T>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<T>(value);
}

template <class V>
V NormalizedOrZero(V v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : V(0);
}

// Exact solution of a critically damped spring, so a long step stays stable. From 0 to 10 at rest,
// with a smooth time of 1 and a step of 0.5, stiffness is 2 and decay 0.368. Offset and drift are
// both -10, so -7.36 remains and the result is 2.64, with velocity 7.36.
template <class V>
V Damp(V from, V to, V& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return from;
  const float stiffness = 2 / std::max(smoothTime, 1e-4F);
  const float decay = std::exp(-stiffness * deltaTime);
  const V offset = from - to;
  const V drift = (velocity + offset * stiffness) * deltaTime;
  const V remaining = (offset + drift) * decay;
  // A remaining offset that points against the old one has crossed the target, so the step lands
  // on it and stops.
  const bool overshoots = glm::dot(offset, remaining) < 0;
  velocity = overshoots ? V(0) : (velocity - drift * stiffness) * decay;
  return overshoots ? to : to + remaining;
}

// Expects an angle from `atan2`, so one added turn is enough: -90 becomes 270. Negatives within a
// thousandth of a degree count as rounding noise and give 0, not almost 360.
float WrapDegrees(float radians) {
  const float degrees = radians * kRadToDeg;
  return degrees < -1e-3F ? degrees + 360 : std::max(degrees, 0.0F);
}

// Short forms double each digit and a missing alpha is opaque: "f80" becomes "ff8800", then
// "ff8800ff". Parsing stops at a character that is not hex, which the end check catches. On
// failure `color` is left as it was.
bool ParseHex(std::string_view hex, Color& color) {
  std::string digits;
  for (const char digit : hex) digits.append(hex.size() <= 4 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  std::uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return false;
  const auto part = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xFFU); };
  color = Color::Bytes(part(24), part(16), part(8), part(0));
  return true;
}

}  // namespace

bool Color::TryParse(std::string_view text, Color& color) {
  static const std::map<std::string, std::string_view> kNames = {
      {"white", "fff"},   {"black", "000"},     {"red", "f00"},       {"green", "008000"},
      {"lime", "0f0"},    {"blue", "00f"},      {"yellow", "ff0"},    {"cyan", "0ff"},
      {"magenta", "f0f"}, {"orange", "ffa500"}, {"purple", "800080"}, {"brown", "a52a2a"},
      {"grey", "808080"}, {"gray", "808080"},   {"silver", "c0c0c0"}, {"clear", "0000"}};
  if (text.starts_with('#')) return ParseHex(text.substr(1), color);
  const auto named = kNames.find(ToLower(text));
  return named != kNames.end() && ParseHex(named->second, color);
}

Color Color::Parse(std::string_view text) {
  Color color;
  if (!TryParse(text, color)) Fail(Str("\"", text, "\" is not a colour"));
  return color;
}

int ToInt(double value) { return Saturate<int>(value); }
std::int64_t ToLong(double value) { return Saturate<std::int64_t>(value); }
int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return ToInt(std::floor(value)); }
int CeilToInt(double value) { return ToInt(std::ceil(value)); }

int Divide(int dividend, int divisor) {
  if (divisor == 0) Fail("Division by zero");
  // The lowest int divided by -1 does not fit an int, so it is divided in 64 bits and saturates to
  // the highest.
  const std::int64_t quotient = std::int64_t{dividend} / divisor;
  return ToInt(static_cast<double>(quotient));
}

int Remainder(int dividend, int divisor) {
  if (divisor == 0) Fail("Division by zero");
  return static_cast<int>(std::int64_t{dividend} % divisor);
}

int SaturatingAdd(int a, int b) { return ToInt(static_cast<double>(a) + b); }
// A large product may round as a double, but only far outside the int range, where it saturates
// anyway.
int SaturatingMultiply(int a, int b) { return ToInt(static_cast<double>(a) * b); }

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation, so the sign is chosen that gives the
  // shorter way round. Blending shortens the result, hence the normalizing.
  return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }

// Unlike an arc cosine, this stays accurate near 0 and 180 degrees and needs no unit vectors.
float AngleBetween(Vec3 a, Vec3 b) { return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg; }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  return Damp(from, to, velocity, smoothTime, deltaTime);
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDegToRad, Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  // A product applies its right factor first. `ToEuler` relies on this order.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  const float pitch = WrapDegrees(std::atan2(-axes[2].y, level));
  // Looking straight up or down, yaw and roll are one turn.
  if (level < 1e-4F) return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  // Yaw and roll each compare two parts that share the cosine of the pitch, which cancels. Near
  // vertical it vanishes, hence the branch above.
  return {pitch, WrapDegrees(std::atan2(axes[2].x, axes[2].z)), WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5F ? kForward * -z.y : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
